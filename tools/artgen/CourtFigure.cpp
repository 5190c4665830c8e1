/*
 * Paints court figures as layered cairo paths in fixed design units, which are scaled to the size
 * asked for. The half figure is built from back to front: robe, held item, hair, head, face and
 * finally the headwear, which can also be drawn alone. Later shapes cover the joins of earlier
 * ones, so the order of the blocks matters. The kind picks the shapes, while the robe and trim
 * colours vary within them.
 */
#include "CourtFigure.h"

#include <cmath>

namespace artgen {

using paint::Rgb;

namespace {

const Rgb kSkin = paint::hex(0xf3cfa8);
const Rgb kInk = paint::hex(0x2a2320);
const Rgb kGold = paint::hex(0xe0b03a);

// Strokes the current path and thereby empties it, so a shape must be filled with its path kept
// before this is called. The width is in design units and grows with the figure.
void outline(cairo_t* cr, double width = 0.9) {
    paint::source(cr, kInk);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

} // namespace

CourtFigure::CourtFigure(Kind kind, Rgb robe, Rgb trim) : kind_(kind), robe_(robe), trim_(trim) {}

void CourtFigure::drawHeadwear(cairo_t* cr, double cx, double cy, double size) const {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // The shapes are designed about 20 units wide around the origin, so size is the width of the
    // headwear's body. The Jack's trim piece reaches x 14, beyond the body's edge at 10: with size
    // 20 it ends 14 units right of the centre.
    cairo_scale(cr, size / 20.0, size / 20.0);
    cairo_new_path(cr);
    if (kind_ == King) {
        cairo_move_to(cr, -10, 7);
        cairo_line_to(cr, -10, -4);
        cairo_line_to(cr, -5, 1);
        cairo_line_to(cr, 0, -9);
        cairo_line_to(cr, 5, 1);
        cairo_line_to(cr, 10, -4);
        cairo_line_to(cr, 10, 7);
        cairo_close_path(cr);
        // The gradient's limits repeat the top and bottom of the path above; change them together.
        paint::fillVertical(cr, -9, 7, paint::lighten(kGold, 0.35), paint::darken(kGold, 0.15));
        outline(cr);
        for (double x : {-10.0, 0.0, 10.0}) {
            // Each jewel sits half a unit above its point: the middle point is at -9, the outer
            // two at -4. Filling empties the path, so no line joins one circle to the next.
            cairo_arc(cr, x, x == 0 ? -9.5 : -4.5, 1.8, 0, 2 * M_PI);
            paint::source(cr, trim_);
            cairo_fill(cr);
        }
        cairo_rectangle(cr, -10, 4, 20, 3);
        paint::source(cr, paint::darken(kGold, 0.25));
        cairo_fill(cr);
    } else if (kind_ == Queen) {
        cairo_move_to(cr, -9, 6);
        cairo_curve_to(cr, -8, -2, -4, -4, 0, -9);
        cairo_curve_to(cr, 4, -4, 8, -2, 9, 6);
        cairo_close_path(cr);
        paint::fillVertical(cr, -9, 6, paint::lighten(kGold, 0.35), paint::darken(kGold, 0.15));
        outline(cr);
        cairo_arc(cr, 0, -1, 2.6, 0, 2 * M_PI);
        paint::source(cr, trim_);
        cairo_fill_preserve(cr);
        outline(cr, 0.6);
        for (double x : {-5.0, 5.0}) {
            cairo_arc(cr, x, 2.5, 1.4, 0, 2 * M_PI);
            paint::source(cr, paint::hex(0xffffff));
            cairo_fill(cr);
        }
    } else {
        cairo_move_to(cr, -10, 5);
        cairo_curve_to(cr, -11, -5, 9, -8, 10, 3);
        cairo_close_path(cr);
        paint::fillVertical(cr, -7, 5, paint::lighten(robe_, 0.2), paint::darken(robe_, 0.2));
        outline(cr);
        cairo_move_to(cr, 4, -4);
        cairo_curve_to(cr, 10, -12, 16, -10, 14, -4);
        cairo_curve_to(cr, 12, -7, 8, -6, 4, -4);
        paint::source(cr, trim_);
        cairo_fill_preserve(cr);
        outline(cr, 0.6);
        // Drawn last to cover the cap's closing edge, which slants from y 3 on the right to y 5 on
        // the left.
        cairo_rectangle(cr, -10, 3, 20, 2.5);
        paint::source(cr, kGold);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void CourtFigure::drawHalf(cairo_t* cr, double w, double h) const {
    cairo_save(cr);
    // Designed in a 40 x 40 box, x from -20 to 20, y from -40 (top) to 0 (centre line).
    cairo_translate(cr, w / 2, h);
    // Width and height scale separately, so a box that is not square stretches the figure. In an
    // 80 x 60 box the factors are 2 and 1.5, and the head's centre (0, -23) lands at (40, 25.5).
    cairo_scale(cr, w / 40.0, h / 40.0);

    // Robe and shoulders.
    cairo_new_path(cr);
    // The robe's base lies on y 0, the bottom edge of the box, so that the turned half meets it
    // there.
    cairo_move_to(cr, -20, 0);
    cairo_curve_to(cr, -20, -8, -17, -15, -9, -16);
    cairo_line_to(cr, 9, -16);
    cairo_curve_to(cr, 17, -15, 20, -8, 20, 0);
    cairo_close_path(cr);
    paint::fillVertical(cr, -16, 0, paint::lighten(robe_, 0.25), paint::darken(robe_, 0.1));
    outline(cr);
    // Collar and the embroidered band down the front.
    cairo_move_to(cr, -8, -16);
    cairo_line_to(cr, 0, -7);
    cairo_line_to(cr, 8, -16);
    cairo_set_line_width(cr, 2.4);
    paint::source(cr, kGold);
    cairo_stroke(cr);
    // Starts at y -7, where the collar's point ends.
    cairo_rectangle(cr, -2.2, -7, 4.4, 7);
    paint::source(cr, trim_);
    cairo_fill(cr);
    // Gives three dots, at y -5.5, -3 and -0.5; the next step would be 2 and ends the loop.
    for (double y = -5.5; y < 0; y += 2.5) {
        cairo_arc(cr, 0, y, 0.8, 0, 2 * M_PI);
        paint::source(cr, kGold);
        cairo_fill(cr);
    }
    // Sleeve trims.
    for (double s : {-1.0, 1.0}) {
        // Multiplying x by s mirrors one curve to both sides.
        cairo_move_to(cr, s * 14, -14);
        cairo_curve_to(cr, s * 16, -9, s * 16, -4, s * 15, 0);
        cairo_set_line_width(cr, 1.6);
        paint::source(cr, kGold);
        cairo_stroke(cr);
    }

    // What the figure holds: a sceptre for the king, a flower for the queen, a staff for the jack.
    if (kind_ == King) {
        cairo_move_to(cr, 13, -2);
        cairo_line_to(cr, 13, -30);
        cairo_set_line_width(cr, 1.8);
        paint::source(cr, paint::darken(kGold, 0.2));
        cairo_stroke(cr);
        cairo_arc(cr, 13, -31, 2.4, 0, 2 * M_PI);
        paint::source(cr, kGold);
        cairo_fill_preserve(cr);
        outline(cr, 0.6);
    } else if (kind_ == Queen) {
        cairo_move_to(cr, -12, -3);
        cairo_curve_to(cr, -13, -8, -12, -12, -13, -15);
        cairo_set_line_width(cr, 1.0);
        paint::source(cr, paint::hex(0x2f7a35));
        cairo_stroke(cr);
        for (int i = 0; i < 5; ++i) {
            const double a = i * 2 * M_PI / 5;
            // The petals' centres lie 72 degrees apart, about 2.6 units from each other, so
            // circles of radius 1.7 overlap into one flower. They stop 0.5 short of the middle,
            // and the gold disc drawn next fills that gap.
            cairo_arc(cr, -13 + 2.2 * std::cos(a), -17 + 2.2 * std::sin(a), 1.7, 0, 2 * M_PI);
            paint::source(cr, trim_);
            cairo_fill(cr);
        }
        cairo_arc(cr, -13, -17, 1.3, 0, 2 * M_PI);
        paint::source(cr, kGold);
        cairo_fill(cr);
    } else {
        cairo_move_to(cr, -13, 0);
        cairo_line_to(cr, -13, -34);
        cairo_set_line_width(cr, 1.6);
        paint::source(cr, paint::hex(0x7a5230));
        cairo_stroke(cr);
        cairo_move_to(cr, -13, -38);
        // The tip's base at y -33 lies below the top of the staff at -34, which hides the join.
        cairo_line_to(cr, -10.5, -33);
        cairo_line_to(cr, -15.5, -33);
        cairo_close_path(cr);
        paint::source(cr, paint::hex(0xb8c0c8));
        cairo_fill_preserve(cr);
        outline(cr, 0.5);
    }

    // Hair behind the head.
    cairo_new_path(cr);
    // The Queen's hair falls to y -14, below the chin at -16.4, so it still shows beside the face
    // once the head is painted over it.
    if (kind_ == Queen) {
        cairo_move_to(cr, -8, -14);
        cairo_curve_to(cr, -10, -22, -8, -31, 0, -31);
        cairo_curve_to(cr, 8, -31, 10, -22, 8, -14);
        cairo_close_path(cr);
        paint::source(cr, paint::hex(0xd9a441));
        cairo_fill(cr);
    } else {
        // With y pointing down, the angles from pi to 2 pi trace the upper half of the circle. Its
        // radius of 7.6 against the head's 6.6 leaves a rim of hair showing.
        cairo_arc(cr, 0, -24, 7.6, M_PI, 2 * M_PI);
        paint::source(cr, kind_ == King ? paint::hex(0xb9b2a8) : paint::hex(0x5a3a22));
        cairo_fill(cr);
    }

    // Head.
    cairo_new_path(cr);
    cairo_arc(cr, 0, -23, 6.6, 0, 2 * M_PI);
    paint::source(cr, kSkin);
    cairo_fill_preserve(cr);
    outline(cr, 0.7);
    if (kind_ == King) {
        // Beard.
        cairo_move_to(cr, -6.2, -22);
        cairo_curve_to(cr, -6, -15, -3, -13, 0, -12.5);
        cairo_curve_to(cr, 3, -13, 6, -15, 6.2, -22);
        cairo_curve_to(cr, 3, -19, -3, -19, -6.2, -22);
        paint::source(cr, paint::hex(0xd8d2c8));
        cairo_fill_preserve(cr);
        outline(cr, 0.5);
    }
    // Eyes and mouth.
    for (double x : {-2.4, 2.4}) {
        cairo_arc(cr, x, -24.2, 0.85, 0, 2 * M_PI);
        paint::source(cr, kInk);
        cairo_fill(cr);
    }
    // The King gets no mouth, because his beard's upper edge dips to about y -19.8 in the middle,
    // where the mouth would run.
    if (kind_ != King) {
        cairo_move_to(cr, -1.8, -20.2);
        cairo_curve_to(cr, -0.6, -19.2, 0.6, -19.2, 1.8, -20.2);
        cairo_set_line_width(cr, 0.7);
        paint::source(cr, paint::hex(0xb0453a));
        cairo_stroke(cr);
    }
    // Goes on last to cover the top of the head and hair. Size 14 is in design units and scales
    // the headwear by 0.7, so the King's crown is 14 wide over a head 13.2 wide, and its lower
    // edge comes to y -27.6, above the eyes.
    drawHeadwear(cr, 0, -32.5, 14);
    cairo_restore(cr);
}

} // namespace artgen
