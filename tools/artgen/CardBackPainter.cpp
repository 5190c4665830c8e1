/*
 * Paints a card back in layers: the shared card body, a panel with a radial gradient, the pattern
 * of the chosen design, and a gloss on top. The panel's outline becomes the clip region while the
 * pattern is drawn, so loops and helpers may run past its edges without trimming their lines.
 * Positions are measured from the card's top-left corner and mostly derived from the panel
 * constants. The whole drawing sits between a save and a restore, so the caller's graphics state
 * comes back unchanged.
 */
#include "CardBackPainter.h"

#include "CardFacePainter.h"
#include "FontSet.h"
#include "Paint.h"
#include "Suits.h"

#include <cmath>

namespace artgen {

using paint::Rgb;

namespace {

constexpr double W = CardFacePainter::kWidth;
constexpr double H = CardFacePainter::kHeight;
constexpr double kInset = 4;
// On a 72 x 100 card the panel is 64 x 92 with its corner at (4, 4).
constexpr double PX = kInset, PY = kInset, PW = W - 2 * kInset, PH = H - 2 * kInset;

// Both sets of diagonals go into one path with a single stroke, so the crossings do not come out
// denser than the lines. The lines run at 45 degrees, so the first must start a panel height to
// the left: at d = -92 it just ends on the bottom left corner. The ends overrun the sides, which
// needs the panel clip to be active.
void lattice(cairo_t* cr, double step, double width, Rgb c, double alpha) {
    cairo_set_line_width(cr, width);
    paint::source(cr, c, alpha);
    for (double d = -PH; d < PW + PH; d += step) {
        cairo_move_to(cr, PX + d, PY);
        cairo_line_to(cr, PX + d + PH, PY + PH);
        cairo_move_to(cr, PX + d, PY + PH);
        cairo_line_to(cr, PX + d + PH, PY);
    }
    cairo_stroke(cr);
}

// The inset runs from the panel's edge to the middle of the line: an inset of 3 gives a 58 x 86
// frame.
void frameLine(cairo_t* cr, double inset, double width, Rgb c, double alpha) {
    cairo_new_path(cr);
    paint::roundedRect(cr, PX + inset, PY + inset, PW - 2 * inset, PH - 2 * inset, 3);
    paint::source(cr, c, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void medallion(cairo_t* cr, double r, Rgb fill, Rgb ring) {
    cairo_new_path(cr);
    cairo_arc(cr, W / 2, H / 2, r, 0, 2 * M_PI);
    paint::source(cr, fill);
    // The path is kept so that the ring follows the same circle; half its width lies outside r, so
    // a radius of 12 covers 12.75.
    cairo_fill_preserve(cr);
    paint::source(cr, ring);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

} // namespace

void CardBackPainter::draw(cairo_t* cr, int design) const {
    cairo_save(cr);
    CardFacePainter::body(cr, paint::hex(0xffffff), paint::hex(0xeeeeee));

    static const std::uint32_t bases[kDesigns][2] = {
        {0xc62b35, 0x7d1220}, {0x2a5db8, 0x132f6e}, {0x1f8a50, 0x0d4a2a}, {0x1b2748, 0x0b1226},
        {0x9c1f3f, 0x4f0d20}, {0x6d3bb0, 0x34175f}, {0x252525, 0x0c0c0c}, {0x158f8f, 0x0a4a52},
        {0xe0782a, 0x9a3b10}, {0x2f3b4a, 0x141a22}};
    // The remainder keeps the sign of a negative number in C++, hence the second step: -3 becomes
    // 7 and 12 becomes 2, so the table index is always in range.
    const int d = ((design % kDesigns) + kDesigns) % kDesigns;
    const Rgb a = paint::hex(bases[d][0]), b = paint::hex(bases[d][1]);
    const Rgb gold = paint::hex(0xe8c15a), white = paint::hex(0xffffff);

    cairo_new_path(cr);
    paint::roundedRect(cr, PX, PY, PW, PH, 4);
    // The inner circle sits 10 above the middle, which places the bright spot high. The outer
    // radius of 62 passes the panel's corners, about 56 from the middle, so even they stop just
    // short of the full dark colour.
    cairo_pattern_t* g = cairo_pattern_create_radial(W / 2, H / 2 - 10, 4, W / 2, H / 2, H * 0.62);
    cairo_pattern_add_color_stop_rgb(g, 0, paint::lighten(a, 0.12).r, paint::lighten(a, 0.12).g,
                                     paint::lighten(a, 0.12).b);
    cairo_pattern_add_color_stop_rgb(g, 1, b.r, b.g, b.b);
    cairo_set_source(cr, g);
    // The path has to survive the fill because the clip below is made from it; the clip then
    // empties it for the pattern.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_clip(cr);

    switch (d) {
    case 0: // fine diamond lattice with a double frame
    case 1:
        lattice(cr, 6, 0.8, white, 0.35);
        frameLine(cr, 3, 1.2, white, 0.8);
        frameLine(cr, 5.5, 0.6, white, 0.6);
        break;
    case 2: // nested rounded frames around a club medallion
        // The insets run from 2 to 24.5 and the opacity from 0.25 to 0.65, so the frames grow
        // stronger towards the medallion.
        for (int i = 0; i < 6; ++i)
            frameLine(cr, 2 + i * 4.5, 1, white, 0.25 + 0.08 * i);
        medallion(cr, 12, paint::darken(b, 0.1), gold);
        suits::pip(cr, suits::Clubs, W / 2, H / 2, 14, gold);
        break;
    case 3: // night sky: scattered stars
        for (int i = 0; i < 60; ++i) {
            const double x = PX + paint::valueNoise(i * 1.7, 3.1, 11) * PW * 1.0;
            // The height advances by 13.37 a star and wraps at the panel's 92: star 7, at 93.59,
            // lands 1.59 below the top edge.
            const double y = PY + std::fmod(i * 13.37, PH);
            const double r = 0.5 + paint::valueNoise(i * 0.9, 7.7, 5) * 1.3;
            cairo_arc(cr, x, y, r, 0, 2 * M_PI);
            paint::source(cr, i % 7 == 0 ? gold : white, 0.45 + 0.4 * paint::valueNoise(i, 1, 3));
            cairo_fill(cr);
        }
        frameLine(cr, 3, 1, gold, 0.8);
        break;
    case 4: // rosette of overlapping rings
        cairo_set_line_width(cr, 0.9);
        // Each ring has its centre 14 from the middle and a radius of 14, so all twelve pass
        // through the middle and reach 28 outwards, inside the panel's half width of 32.
        for (int i = 0; i < 12; ++i) {
            const double ang = i * M_PI / 6;
            cairo_new_path(cr);
            cairo_arc(cr, W / 2 + 14 * std::cos(ang), H / 2 + 14 * std::sin(ang), 14, 0, 2 * M_PI);
            paint::source(cr, gold, 0.55);
            cairo_stroke(cr);
        }
        // Rows are staggered by half the dot spacing: y = 10 shifts the row by 5 and y = 20 by 0.
        for (double y = PY + 6; y < PY + PH; y += 10)
            for (double x = PX + 5 + std::fmod(y, 20) / 2; x < PX + PW; x += 10) {
                cairo_arc(cr, x, y, 0.9, 0, 2 * M_PI);
                paint::source(cr, white, 0.3);
                cairo_fill(cr);
            }
        frameLine(cr, 3, 1.2, gold, 0.9);
        break;
    case 5: // chevrons
        cairo_set_line_width(cr, 2.2);
        // Every second point is 5 lower, which makes the zigzag. Rows start above the panel and
        // end below it so that no gap shows at either edge.
        for (double y = PY - 10; y < PY + PH + 10; y += 8) {
            cairo_move_to(cr, PX, y);
            for (double x = PX; x <= PX + PW + 8; x += 8)
                cairo_line_to(cr, x, y + (static_cast<int>((x - PX) / 8) % 2 == 0 ? 0 : 5));
            paint::source(cr, white, 0.22);
            cairo_stroke(cr);
        }
        frameLine(cr, 3, 1.2, white, 0.8);
        break;
    case 6: // black and gold sunburst
        // Each ray is 7.5 degrees wide in a step of 15, so rays and gaps are equal. At a length of
        // 90 their outer ends lie beyond the panel's corners and are clipped away.
        for (int i = 0; i < 24; ++i) {
            const double a0 = i * M_PI / 12, a1 = a0 + M_PI / 24;
            cairo_move_to(cr, W / 2, H / 2);
            cairo_line_to(cr, W / 2 + 90 * std::cos(a0), H / 2 + 90 * std::sin(a0));
            cairo_line_to(cr, W / 2 + 90 * std::cos(a1), H / 2 + 90 * std::sin(a1));
            cairo_close_path(cr);
            paint::source(cr, gold, 0.22);
            cairo_fill(cr);
        }
        frameLine(cr, 3, 1.5, gold, 1);
        frameLine(cr, 6, 0.7, gold, 0.8);
        medallion(cr, 10, paint::hex(0x111111), gold);
        suits::pip(cr, suits::Spades, W / 2, H / 2, 11, gold);
        break;
    case 7: // polka dots
        // Odd rows move right by 4, half the spacing, so their dots sit between those of the rows
        // above and below.
        for (double y = PY + 4; y < PY + PH; y += 8)
            for (double x = PX + 4 + (static_cast<int>((y - PY) / 8) % 2) * 4; x < PX + PW; x += 8) {
                cairo_arc(cr, x, y, 2, 0, 2 * M_PI);
                paint::source(cr, white, 0.28);
                cairo_fill(cr);
            }
        frameLine(cr, 3, 1.2, white, 0.8);
        break;
    case 8: // waves
        cairo_set_line_width(cr, 1.6);
        // The y term shifts the phase by 1.2 radians from one row to the next, so the crests drift
        // sideways instead of lining up.
        for (double y = PY - 4; y < PY + PH + 6; y += 6) {
            cairo_move_to(cr, PX, y);
            for (double x = PX; x <= PX + PW; x += 2)
                cairo_line_to(cr, x, y + 2.2 * std::sin((x - PX) * 0.35 + y * 0.2));
            paint::source(cr, paint::hex(0xfff1d8), 0.35);
            cairo_stroke(cr);
        }
        frameLine(cr, 3, 1.2, white, 0.85);
        break;
    default: { // the game's own monogram
        lattice(cr, 9, 0.6, paint::hex(0x8fa3bd), 0.3);
        frameLine(cr, 3, 1.2, gold, 0.9);
        medallion(cr, 17, paint::hex(0x1a2230), gold);
        paint::TextStyle st;
        st.size = 24;
        st.fill = gold;
        paint::text(cr, fonts_, st, "V", W / 2, H / 2, paint::Align::Centre);
        break;
    }
    }
    // This also lifts any clip the caller had set, until the restore below brings it back. The
    // gloss is bounded by its own path instead.
    cairo_reset_clip(cr);
    // A gloss across the upper part of the panel.
    cairo_new_path(cr);
    paint::roundedRect(cr, PX, PY, PW, PH * 0.45, 4);
    cairo_pattern_t* gloss = cairo_pattern_create_linear(0, PY, 0, PY + PH * 0.45);
    cairo_pattern_add_color_stop_rgba(gloss, 0, 1, 1, 1, 0.16);
    cairo_pattern_add_color_stop_rgba(gloss, 1, 1, 1, 1, 0);
    cairo_set_source(cr, gloss);
    cairo_fill(cr);
    cairo_pattern_destroy(gloss);
    cairo_restore(cr);
}

} // namespace artgen
