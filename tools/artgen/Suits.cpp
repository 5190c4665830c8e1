/*
 * Builds the suit symbols as cairo outlines and fills them as shaded pips. The outlines are drawn
 * in a unit square around the origin and scaled to the wanted size, so path only adds geometry
 * while pip also sets colour, gradient and fill rule.
 */
#include "Suits.h"

#include <cmath>

namespace artgen::suits {

bool isRed(Suit s) {
    return s == Hearts || s == Diamonds;
}

// Ranks outside 0 to 12 give "?". Card 47 has rank 11 and suit 3, so its label is "Q", of spades.
const char* rankLabel(int rank) {
    static const char* const labels[13] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    return rank >= 0 && rank < 13 ? labels[rank] : "?";
}

void path(cairo_t* cr, Suit s, double cx, double cy, double size) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Cairo transforms points as they are added, so the outline keeps its place after the restore
    // below. The size must not be 0, as a zero scale puts the context into an error state.
    cairo_scale(cr, size, size);
    cairo_new_sub_path(cr);
    switch (s) {
    case Hearts:
        cairo_move_to(cr, 0, 0.46);
        cairo_curve_to(cr, -0.12, 0.32, -0.5, 0.12, -0.5, -0.14);
        cairo_curve_to(cr, -0.5, -0.46, -0.1, -0.52, 0, -0.24);
        cairo_curve_to(cr, 0.1, -0.52, 0.5, -0.46, 0.5, -0.14);
        cairo_curve_to(cr, 0.5, 0.12, 0.12, 0.32, 0, 0.46);
        cairo_close_path(cr);
        break;
    case Diamonds:
        cairo_move_to(cr, 0, -0.5);
        cairo_curve_to(cr, 0.12, -0.3, 0.26, -0.14, 0.4, 0);
        cairo_curve_to(cr, 0.26, 0.14, 0.12, 0.3, 0, 0.5);
        cairo_curve_to(cr, -0.12, 0.3, -0.26, 0.14, -0.4, 0);
        cairo_curve_to(cr, -0.26, -0.14, -0.12, -0.3, 0, -0.5);
        cairo_close_path(cr);
        break;
    case Spades:
        cairo_move_to(cr, 0, -0.5);
        cairo_curve_to(cr, 0.12, -0.32, 0.5, -0.12, 0.5, 0.1);
        cairo_curve_to(cr, 0.5, 0.34, 0.2, 0.4, 0.05, 0.22);
        cairo_curve_to(cr, 0.07, 0.36, 0.13, 0.45, 0.22, 0.5);
        cairo_line_to(cr, -0.22, 0.5);
        cairo_curve_to(cr, -0.13, 0.45, -0.07, 0.36, -0.05, 0.22);
        cairo_curve_to(cr, -0.2, 0.4, -0.5, 0.34, -0.5, 0.1);
        cairo_curve_to(cr, -0.5, -0.12, -0.12, -0.32, 0, -0.5);
        cairo_close_path(cr);
        break;
    case Clubs:
        cairo_arc(cr, 0, -0.25, 0.23, 0, 2 * M_PI);
        cairo_close_path(cr);
        cairo_new_sub_path(cr);
        cairo_arc(cr, -0.26, 0.07, 0.23, 0, 2 * M_PI);
        cairo_close_path(cr);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0.26, 0.07, 0.23, 0, 2 * M_PI);
        cairo_close_path(cr);
        cairo_new_sub_path(cr);
        // This small disc closes the gap between the two side lobes.
        cairo_arc(cr, 0, 0.0, 0.13, 0, 2 * M_PI);
        cairo_close_path(cr);
        // The stem runs the same way round as the discs, so overlaps add up under the winding
        // rule; with even-odd they would become holes.
        cairo_move_to(cr, 0.05, 0.05);
        cairo_curve_to(cr, 0.05, 0.3, 0.12, 0.44, 0.22, 0.5);
        cairo_line_to(cr, -0.22, 0.5);
        cairo_curve_to(cr, -0.12, 0.44, -0.05, 0.3, -0.05, 0.05);
        cairo_close_path(cr);
        break;
    }
    cairo_restore(cr);
}

void pip(cairo_t* cr, Suit s, double cx, double cy, double size, paint::Rgb colour, bool upsideDown) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Turning before the path and gradient are made turns the shading too, so an upside-down pip
    // has its light end at the bottom.
    if (upsideDown)
        cairo_rotate(cr, M_PI);
    cairo_new_path(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    path(cr, s, 0, 0, size);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, -size / 2, 0, size / 2);
    const paint::Rgb top = paint::lighten(colour, 0.18), bottom = paint::darken(colour, 0.12);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

} // namespace artgen::suits
