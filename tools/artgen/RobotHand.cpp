/*
 * Paints a jointed metal hand with cairo from a few shared shapes: shaded capsules for the bones,
 * round joints over their seams, a palm plate and two-segment fingers. Everything goes straight
 * onto the caller's context from back to front, so call order decides what covers what: in both
 * hand poses the arm and fingers come first and the palm last. Only drawTaking reads the flex and
 * mirror state; the other poses have fixed shapes.
 */
#include "RobotHand.h"

#include "Paint.h"

#include <cmath>

namespace artgen {

using paint::Rgb;

namespace {

const Rgb kMetalLight = paint::hex(0xdfe6ee);
const Rgb kMetal = paint::hex(0x9aa6b4);
const Rgb kMetalDark = paint::hex(0x4b5563);
const Rgb kAccent = paint::hex(0xff9f1c);

// A metal capsule from (x0, y0) to (x1, y1) of the given width, shaded across its axis.
void capsule(cairo_t* cr, double x0, double y0, double x1, double y1, double width) {
    const double len = std::hypot(x1 - x0, y1 - y0);
    const double ang = std::atan2(y1 - y0, x1 - x0);
    cairo_save(cr);
    cairo_translate(cr, x0, y0);
    cairo_rotate(cr, ang);
    cairo_new_path(cr);
    // The rectangle reaches half a width past both ends, so the round caps are centred on the two
    // points and segments sharing a point overlap. A length of 20 at width 10 runs from -5 to 25
    // along the axis.
    paint::roundedRect(cr, -width / 2, -width / 2, len + width, width, width / 2);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, -width / 2, 0, width / 2);
    cairo_pattern_add_color_stop_rgb(p, 0, kMetalDark.r, kMetalDark.g, kMetalDark.b);
    cairo_pattern_add_color_stop_rgb(p, 0.35, kMetalLight.r, kMetalLight.g, kMetalLight.b);
    cairo_pattern_add_color_stop_rgb(p, 1, kMetal.r * 0.7, kMetal.g * 0.7, kMetal.b * 0.7);
    // The pattern is tied to the rotated user space in force here, so the light band follows the
    // limb. The context keeps its own reference, which is why the pattern can be destroyed before
    // the stroke.
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    paint::source(cr, paint::hex(0x2b313a), 0.9);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Shifting the gradient's inner circle up and left makes the disc look like a lit ball. The source
// and line width stay changed on return, but the path is left empty for the next arc.
void joint(cairo_t* cr, double x, double y, double r) {
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    cairo_pattern_t* p = cairo_pattern_create_radial(x - r * 0.3, y - r * 0.3, r * 0.1, x, y, r);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(p, 1, kMetalDark.r, kMetalDark.g, kMetalDark.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    paint::source(cr, paint::hex(0x2b313a));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void palm(cairo_t* cr, double cx, double cy, double w, double h) {
    cairo_new_path(cr);
    paint::roundedRect(cr, cx - w / 2, cy - h / 2, w, h, w * 0.22);
    cairo_pattern_t* p = cairo_pattern_create_linear(cx - w / 2, 0, cx + w / 2, 0);
    cairo_pattern_add_color_stop_rgb(p, 0, kMetalDark.r, kMetalDark.g, kMetalDark.b);
    cairo_pattern_add_color_stop_rgb(p, 0.3, kMetalLight.r, kMetalLight.g, kMetalLight.b);
    cairo_pattern_add_color_stop_rgb(p, 1, kMetal.r * 0.75, kMetal.g * 0.75, kMetal.b * 0.75);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    paint::source(cr, paint::hex(0x2b313a));
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    // Panel seam and a glowing status light.
    cairo_move_to(cr, cx - w * 0.32, cy - h * 0.1);
    cairo_line_to(cr, cx + w * 0.32, cy - h * 0.1);
    paint::source(cr, kMetalDark, 0.6);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy + h * 0.15, w * 0.08, 0, 2 * M_PI);
    paint::source(cr, kAccent);
    cairo_fill_preserve(cr);
    paint::source(cr, paint::hex(0xffffff), 0.5);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// A two-segment finger hanging down from (x, y), bending inwards by flex.
void finger(cairo_t* cr, double x, double y, double len, double width, double bend) {
    // An angle of pi/2 points straight down, and a positive bend swings the tip towards smaller x.
    // A bend of 0.2 puts the first segment 0.1 and the second 0.3 radians off the vertical.
    const double a1 = M_PI / 2 + bend * 0.5, a2 = a1 + bend;
    const double x1 = x + len * 0.55 * std::cos(a1), y1 = y + len * 0.55 * std::sin(a1);
    const double x2 = x1 + len * 0.45 * std::cos(a2), y2 = y1 + len * 0.45 * std::sin(a2);
    capsule(cr, x, y, x1, y1, width);
    capsule(cr, x1, y1, x2, y2, width * 0.9);
    joint(cr, x1, y1, width * 0.42);
    joint(cr, x, y, width * 0.45);
    cairo_arc(cr, x2, y2, width * 0.3, 0, 2 * M_PI);
    paint::source(cr, paint::hex(0x39404a));
    cairo_fill(cr);
}

} // namespace

void RobotHand::drawTaking(cairo_t* cr, double cx, double palmY, double armTop, double w) const {
    const double s = mirror_ ? -1 : 1;
    const double h = w * 0.72;
    // Arm in two pieces with an elbow joint.
    const double wristY = palmY - h / 2 - 4;
    capsule(cr, cx - s * w * 0.25, armTop, cx - s * w * 0.1, (armTop + wristY) / 2, w * 0.34);
    capsule(cr, cx - s * w * 0.1, (armTop + wristY) / 2, cx, wristY, w * 0.3);
    joint(cr, cx - s * w * 0.1, (armTop + wristY) / 2, w * 0.2);
    // Fingers first so the palm covers their roots.
    const double fw = w * 0.19, flen = w * 0.8;
    for (int i = 0; i < 4; ++i) {
        const double fx = cx + (-0.33 + i * 0.22) * w;
        // The outer fingers are shorter. Unmirrored at flex 0.25, the first two bend by -0.065 and
        // the last two by 0.165.
        finger(cr, fx, palmY + h * 0.38, flen * (i == 0 || i == 3 ? 0.85 : 1.0), fw,
               s * (0.15 + 0.55 * flex_) * (i < 2 ? -0.4 : 0.4) + (mirror_ ? -0.2 : 0.2) * flex_);
    }
    // Thumb pointing inwards.
    const double tx = cx + s * w * 0.45, ty = palmY;
    // Unmirrored, the thumb swings from 27 to 72 degrees below the horizontal as flex goes from 0
    // to 1; the mirrored angle is pi minus that.
    const double ta = mirror_ ? M_PI * (0.85 - 0.25 * flex_) : M_PI * (0.15 + 0.25 * flex_);
    capsule(cr, tx, ty, tx + flen * 0.6 * std::cos(ta), ty + flen * 0.6 * std::sin(ta), fw);
    joint(cr, tx, ty, fw * 0.5);
    joint(cr, cx, wristY, w * 0.17);
    palm(cr, cx, palmY, w, h);
}

void RobotHand::drawCarrying(cairo_t* cr, double cx, double palmY, double armTop) const {
    const double w = 46;
    capsule(cr, cx + 6, armTop, cx, palmY - 20, 18);
    joint(cr, cx, palmY - 20, 9);
    // The bends run from -0.18 to 0.18, so the fingertips draw slightly together.
    for (int i = 0; i < 4; ++i)
        finger(cr, cx - 15 + i * 10, palmY + 8, 34, 8, (i - 1.5) * 0.12);
    palm(cr, cx, palmY, w, 30);
}

void RobotHand::drawThumb(cairo_t* cr, double x, double y) {
    capsule(cr, x, y, x + 10, y + 16, 9);
    joint(cr, x, y, 5);
    cairo_arc(cr, x + 10, y + 16, 2.5, 0, 2 * M_PI);
    paint::source(cr, paint::hex(0x39404a));
    cairo_fill(cr);
}

} // namespace artgen
