/*
 * Paints the building blocks of panels, from boxes, ribbons and rails to small icons and stars,
 * directly onto the caller's context. A base colour from tint can be passed to the box and rail
 * painters, which derive their lighter and darker shades from it. Each painter uses up the path it
 * builds, but none saves the context, so colour and line width stay changed afterwards.
 */
#include "PanelArt.h"

#include <cmath>

namespace artgen {
namespace panels {

using paint::Rgb;

Rgb tint(int background) {
    static const std::uint32_t kTints[6] = {0x0e4424, 0x0d2c55, 0x4c0d16, 0x4a2c14, 0x1b232c, 0x2e0f40};
    // Out-of-range backgrounds use the nearest end of the table: -3 gives entry 0 and 9 gives
    // entry 5.
    const int b = background < 0 ? 0 : background > 5 ? 5 : background;
    return paint::hex(kTints[b]);
}

void personIcon(cairo_t* cr, double cx, double cy, double s, Rgb c) {
    // Sizes are fractions of s. The head reaches 0.57 s above cy and the body ends 0.45 s below
    // it, so the figure is about s high. The shoulders peak at 0.075 s below cy, which leaves a
    // gap under the head.
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy - 0.35 * s, 0.22 * s, 0, 2 * M_PI);
    paint::source(cr, c);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 0.42 * s, cy + 0.45 * s);
    cairo_curve_to(cr, cx - 0.42 * s, cy - 0.05 * s, cx + 0.42 * s, cy - 0.05 * s, cx + 0.42 * s,
                   cy + 0.45 * s);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void robotIcon(cairo_t* cr, double cx, double cy, double s, Rgb c) {
    cairo_new_path(cr);
    paint::roundedRect(cr, cx - 0.42 * s, cy - 0.3 * s, 0.84 * s, 0.7 * s, 0.18 * s);
    paint::source(cr, c);
    cairo_fill(cr);
    // The fill has emptied the path, so the antenna starts afresh while the colour c is still set;
    // only the eyes replace it.
    cairo_move_to(cr, cx, cy - 0.3 * s);
    cairo_line_to(cr, cx, cy - 0.5 * s);
    cairo_set_line_width(cr, 0.07 * s);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy - 0.52 * s, 0.08 * s, 0, 2 * M_PI);
    cairo_fill(cr);
    for (double x : {-0.17, 0.17}) {
        cairo_arc(cr, cx + x * s, cy + 0.02 * s, 0.09 * s, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 0.1, 0.2, 0.4, 1);
        cairo_fill(cr);
    }
}

void box(cairo_t* cr, double x, double y, double w, double h, Rgb tint) {
    // The shadow is slightly narrower than the box and sits 6 lower. With its blur of 10 it shows
    // 12 below the box but only 4 above, so leave that room around it.
    paint::softShadow(cr, x + 2, y + 6, w - 4, h - 4, 22, 10, 0.6);
    cairo_new_path(cr);
    paint::roundedRect(cr, x, y, w, h, 22);
    paint::fillVertical(cr, y, y + h, paint::lighten(tint, 0.18), paint::darken(tint, 0.35));
    // The rim is stroked on the path that the gradient kept, centred on the edge, so 1.5 of it
    // lies outside the box.
    paint::source(cr, paint::hex(0xe8c15a));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_new_path(cr);
    paint::roundedRect(cr, x + 8, y + 8, w - 16, h - 16, 16);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.18);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void ribbon(cairo_t* cr, double cx, double y, double halfW, Rgb colour) {
    // halfW covers the straight part only; the pointed ends add 18 on each side, so halfW 100
    // makes a ribbon 236 wide. The points sit at half of its fixed height of 54.
    const double left = cx - halfW, right = cx + halfW;
    cairo_new_path(cr);
    cairo_move_to(cr, left, y);
    cairo_line_to(cr, right, y);
    cairo_line_to(cr, right + 18, y + 27);
    cairo_line_to(cr, right, y + 54);
    cairo_line_to(cr, left, y + 54);
    cairo_line_to(cr, left - 18, y + 27);
    cairo_close_path(cr);
    paint::fillVertical(cr, y, y + 54, paint::lighten(colour, 0.25), paint::darken(colour, 0.2));
    paint::source(cr, paint::hex(0xffffff), 0.8);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void rail(cairo_t* cr, double x, double y, double w, double h, Rgb tint, double alpha) {
    cairo_new_path(cr);
    paint::roundedRect(cr, x, y, w, h, 14);
    // alpha fades the body alone; the rim keeps its own faint opacity.
    paint::source(cr, paint::darken(tint, 0.45), alpha);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.14);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

void stockBay(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_path(cr);
    paint::roundedRect(cr, x, y, w, h, r);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.22);
    cairo_fill_preserve(cr);
    const double dash[] = {5, 4};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.3);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    // The dash pattern belongs to the context and outlasts the stroke, so it is cleared here or
    // later lines would come out dashed.
    cairo_set_dash(cr, nullptr, 0, 0);
}

void stars(cairo_t* cr, double x, double cy) {
    for (int k = 0; k < 3; ++k) {
        // x is the centre of the first star, not the left edge of the row; the others follow at x
        // + 22 and x + 44.
        const double cx = x + k * 22;
        cairo_new_path(cr);
        for (int i = 0; i < 10; ++i) {
            const double a = -M_PI / 2 + i * M_PI / 5, rr = i % 2 == 0 ? 10 : 4.5;
            // On an empty path cairo treats the first line as a move, so no separate starting
            // point is needed.
            cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
        }
        cairo_close_path(cr);
        paint::source(cr, paint::hex(0xffd24a));
        cairo_fill(cr);
    }
}

} // namespace panels
} // namespace artgen
