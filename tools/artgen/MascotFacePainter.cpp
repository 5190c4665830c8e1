/*
 * Turns frame numbers into painted looks of a cartoon face. Each public method adds the empty
 * first frame and then walks the remaining frame numbers. For eyes, eyelids and eyebrows a lookup
 * function first turns the number into a small struct of shape parameters, while heads and noses
 * use the number directly. A draw function then paints the look with Cairo into a cropped cell.
 * The parts share the MascotLayout coordinates, with y growing downwards, so the lids fit over the
 * eyes although the two are separate clips. Animated looks are drawn cell by cell with a phase or
 * a closing amount and then set to loop.
 */
#include "MascotFacePainter.h"

#include "MascotInk.h"
#include "MascotLayout.h"

#include <array>
#include <cmath>

namespace artgen {

using L = MascotLayout;
using paint::Rgb;

namespace {

// ---------------------------------------------------------------- head

void drawHead(cairo_t* cr, int look) {
    // Looks run from 2 to 7, so they pick skins 0 to 5. Looks 3, 4 and 7 also change the shape: a
    // taller head, a narrower one and a round one.
    const Rgb skin = MascotInk::skin(look - 2);
    const double rx = L::kHeadRx * (look == 4 ? 0.94 : 1.0);
    const double ry = L::kHeadRy * (look == 3 ? 1.04 : 1.0);
    // Ears first, so the head overlaps their inner edge.
    for (double side : {-1.0, 1.0}) {
        // The ears follow rx, so the narrower look 4 keeps them attached. The darker inner ear
        // lies on the outer one and has to be painted after it.
        MascotInk::ellipse(cr, L::kHeadX + side * (rx - 4), L::kHeadY + 8, 15, 21);
        MascotInk::fillShaded(cr, skin, L::kHeadY - 14, L::kHeadY + 30, L::kLine);
        MascotInk::ellipse(cr, L::kHeadX + side * (rx - 2), L::kHeadY + 9, 6, 11);
        paint::source(cr, paint::darken(skin, 0.18));
        cairo_fill(cr);
    }
    if (look == 7) { // a chubby round face
        // The ellipse moves down by 6 while its height radius shrinks by 4, so against the egg
        // shape the crown drops by 10 (6 + 4) and the chin by only 2 (6 - 4).
        MascotInk::ellipse(cr, L::kHeadX, L::kHeadY + 6, rx + 4, ry - 4);
    } else {
        // A soft egg: wider cheeks, rounder crown.
        cairo_new_path(cr);
        // Four curves run clockwise from the crown: to the right side, the chin, the left side and
        // back. The left half repeats the right one with the x offsets negated, so a change on one
        // side needs its twin on the other.
        cairo_move_to(cr, L::kHeadX, L::kHeadY - ry);
        cairo_curve_to(cr, L::kHeadX + rx * 0.75, L::kHeadY - ry, L::kHeadX + rx, L::kHeadY - ry * 0.45,
                       L::kHeadX + rx, L::kHeadY + ry * 0.1);
        cairo_curve_to(cr, L::kHeadX + rx, L::kHeadY + ry * 0.7, L::kHeadX + rx * 0.5, L::kHeadY + ry,
                       L::kHeadX, L::kHeadY + ry);
        cairo_curve_to(cr, L::kHeadX - rx * 0.5, L::kHeadY + ry, L::kHeadX - rx, L::kHeadY + ry * 0.7,
                       L::kHeadX - rx, L::kHeadY + ry * 0.1);
        cairo_curve_to(cr, L::kHeadX - rx, L::kHeadY - ry * 0.45, L::kHeadX - rx * 0.75, L::kHeadY - ry,
                       L::kHeadX, L::kHeadY - ry);
        cairo_close_path(cr);
    }
    // The bright inner circle is offset by (-25, -40), which puts the light at the upper left; the
    // tone darkens towards radius ry around the centre.
    cairo_pattern_t* p =
        cairo_pattern_create_radial(L::kHeadX - 25, L::kHeadY - 40, 10, L::kHeadX, L::kHeadY, ry);
    const Rgb hi = paint::lighten(skin, 0.3), lo = paint::darken(skin, 0.1);
    cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, p);
    // The path has to survive the fill because the outline strokes it next. Destroying the pattern
    // drops only this function's reference; the context holds its own while the pattern is its
    // source.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    MascotInk::outline(cr, L::kLine + 0.5);
    // Cheeks.
    for (double side : {-1.0, 1.0}) {
        MascotInk::ellipse(cr, L::kHeadX + side * 48, L::kHeadY + 32, 14, 9);
        // Look 6 gets a fainter blush, so less pink mixes with its skin colour.
        cairo_set_source_rgba(cr, 0.95, 0.45, 0.45, look == 6 ? 0.12 : 0.28);
        cairo_fill(cr);
    }
    if (look == 6) { // a friendly green monster with freckles
        // Seven dots run from x offset -36 to +36; the odd ones sit 7 lower, which gives a zigzag.
        for (int i = 0; i < 7; ++i) {
            MascotInk::ellipse(cr, L::kHeadX - 36 + i * 12, L::kHeadY - 50 + (i % 2) * 7, 2.5, 2.5);
            paint::source(cr, paint::darken(skin, 0.25));
            cairo_fill(cr);
        }
    }
}

// ---------------------------------------------------------------- eyes

enum EyeStyle {
    Normal,
    Small,
    Big,
    HappyArc,
    Closed,
    Dizzy,
    Spiral,
    Star,
    Heart,
    Dollar,
    Tear,
    Wide,
    Rolling,
    Around,
    Odd
};

// Parameters that both eyes of a frame share. drawEye() may replace the direction, as it does for
// crossed, rolling and sideways moving eyes, and the styles that return early ignore direction and
// iris.
struct EyeLook {
    EyeStyle style;
    double lx, ly; // look direction, -1..1
    int iris;
};

Rgb irisColour(int i) {
    static constexpr unsigned kIris[] = {0x6b4226, 0x3a7bd5, 0x3e9b4f, 0x7d8790, 0x8e44ad, 0xc98a1b};
    // The cast to unsigned before the modulo keeps the index between 0 and 5 even for a negative
    // i.
    return paint::hex(kIris[static_cast<unsigned>(i) % 6u]);
}

// Frames 2 to 10 are the plain eye in the nine directions of kDir, 11 to 31 are listed one by one,
// and the frames after that are computed at the end.
EyeLook eyeLook(int frame) {
    static constexpr double kDir[9][2] = {{0, 0},       {-1, 0},     {0, -1},     {1, 0},    {0, 1},
                                          {-0.7, -0.7}, {0.7, -0.7}, {-0.7, 0.7}, {0.7, 0.7}};
    if (frame >= 2 && frame <= 10)
        return {Normal, kDir[frame - 2][0], kDir[frame - 2][1], 0};
    switch (frame) {
    case 11:
        return {Small, 0, 0, 0};
    case 12:
        return {Big, 0, 0.1, 0};
    case 13:
        return {Big, 0, -0.8, 1};
    case 14:
        return {Tear, 0, 0.4, 0};
    case 15:
        return {Rolling, 0, 0, 0};
    case 16:
        return {Small, 0, 0.9, 0};
    case 17:
        return {Around, 0, 0, 0};
    case 18:
        return {Closed, 0, 0, 0};
    case 19:
        return {HappyArc, 0, 0, 0};
    case 20:
        return {Dizzy, 0, 0, 0};
    case 21:
        return {Spiral, 0, 0, 0};
    case 22:
        return {Star, 0, 0, 0};
    case 23:
        return {Heart, 0, 0, 0};
    case 24:
        return {Dollar, 0, 0, 0};
    case 25:
        return {Wide, 0, 0, 0};
    case 26:
        return {Normal, 0.9, 0, 2}; // crossed: each eye looks inward, see drawEye
    case 27:
        return {Odd, 0, 0, 0};
    case 28:
        return {Normal, 0.8, -0.9, 0};
    case 29:
        return {Big, -0.8, 0, 2};
    case 30:
        return {Big, 0.8, 0, 4};
    case 31:
        return {Wide, 0, -0.6, 1};
    default:
        break;
    }
    // The rest: the three plain styles in every direction and iris colour, each frame its own mix.
    const int k = frame - 32; // 0..35
    // The style changes with every frame, the direction every three. Frame 40 gives k = 8: 8 % 3 =
    // 2 is Small, direction 2 is up and the iris is 1 + (2 + 2) % 5 = 5. Directions start over at
    // k = 27, but the iris then differs: frame 32 is a plain eye looking ahead with iris 1, frame
    // 59 the same with iris 5. Iris 0 never comes out here, which keeps these frames apart from 2
    // to 10.
    const EyeStyle st = k % 3 == 0 ? Normal : (k % 3 == 1 ? Big : Small);
    const int dir = (k / 3) % 9;
    const int iris = 1 + (k / 3 + k % 3) % 5;
    return {st, kDir[dir][0], kDir[dir][1], iris};
}

// Runs from the bottom tip at cy + s up to the notch at cy - 0.45 * s and back down the other
// side. The closed path is left for the caller to fill.
void heartPath(cairo_t* cr, double cx, double cy, double s) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy + s);
    cairo_curve_to(cr, cx - s * 1.6, cy - s * 0.1, cx - s * 0.9, cy - s * 1.3, cx, cy - s * 0.45);
    cairo_curve_to(cr, cx + s * 0.9, cy - s * 1.3, cx + s * 1.6, cy - s * 0.1, cx, cy + s);
    cairo_close_path(cr);
}

void eyeWhite(cairo_t* cr, double cx, double cy, double scale) {
    MascotInk::ellipse(cr, cx, L::kEyeY, L::kEyeRx * scale, L::kEyeRy * scale);
    paint::fillVertical(cr, cy - L::kEyeRy, cy + L::kEyeRy, Rgb{1, 1, 1}, paint::hex(0xe4e8ee));
    MascotInk::outline(cr, 2.5);
}

void pupil(cairo_t* cr, double cx, double cy, double lx, double ly, double r, int iris, double whiteScale) {
    const double px = cx + lx * (L::kEyeRx * whiteScale - r - 2);
    const double py = cy + ly * (L::kEyeRy * whiteScale - r - 2);
    MascotInk::ellipse(cr, px, py, r, r * 1.1);
    paint::source(cr, irisColour(iris));
    cairo_fill(cr);
    MascotInk::ellipse(cr, px, py, r * 0.55, r * 0.6);
    paint::source(cr, paint::hex(0x161214));
    cairo_fill(cr);
    // The highlight sits up and to the left in both eyes, so it is not mirrored by side, and it
    // goes last to stay on top of the pupil.
    MascotInk::ellipse(cr, px - r * 0.35, py - r * 0.45, r * 0.28, r * 0.28);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
    cairo_fill(cr);
}

// side: -1 left eye, +1 right eye; t: animation phase 0..1.
void drawEye(cairo_t* cr, double cx, double side, const EyeLook& e, int frame, double t) {
    const double cy = L::kEyeY;
    // Styles with a drawing of their own return from the switch; the others break out of it and
    // share the white and pupil code below.
    switch (e.style) {
    case HappyArc:
    case Closed:
        cairo_new_path(cr);
        // Cairo angles turn towards positive y, so the way from 1.1 to 1.9 pi passes the top and
        // gives an upward arch. The closed eye sags instead, to about cy + 5.75 in the middle.
        if (e.style == HappyArc)
            cairo_arc(cr, cx, cy + 6, 13, M_PI * 1.1, M_PI * 1.9);
        else {
            cairo_move_to(cr, cx - 13, cy + 2);
            cairo_curve_to(cr, cx - 5, cy + 7, cx + 5, cy + 7, cx + 13, cy + 2);
        }
        MascotInk::outline(cr, 4);
        return;
    case Dizzy:
        eyeWhite(cr, cx, cy, 1.0);
        cairo_move_to(cr, cx - 8, cy - 8);
        cairo_line_to(cr, cx + 8, cy + 8);
        cairo_move_to(cr, cx + 8, cy - 8);
        cairo_line_to(cr, cx - 8, cy + 8);
        MascotInk::outline(cr, 4);
        return;
    case Spiral: {
        eyeWhite(cr, cx, cy, 1.0);
        cairo_new_path(cr);
        // Multiplying by side makes the two eyes spin in opposite directions. A cycle is one full
        // turn and t stops at 11/12, so the step back to the first cell is as large as the others.
        const double rot = t * 2 * M_PI * side;
        for (int i = 0; i <= 60; ++i) {
            const double a = rot + i * 0.35;
            // Over 60 steps of 0.35 radians the line makes 21 radians, about 3.3 turns, while the
            // radius grows from 1 to 15.4.
            const double r = 1 + i * 0.24;
            const double x = cx + r * std::cos(a), y = cy + r * std::sin(a) * 1.15;
            if (i == 0)
                cairo_move_to(cr, x, y);
            else
                cairo_line_to(cr, x, y);
        }
        MascotInk::outline(cr, 2.2);
        return;
    }
    case Star:
        // The size swings between 15 and 19 once per cycle: 19 at t = 0.25 (cell 3) and 15 at t =
        // 0.75 (cell 9).
        paint::starPath(cr, cx, cy, 17 + 2 * std::sin(t * 2 * M_PI), t * 0.6);
        MascotInk::fillShaded(cr, paint::hex(0xf7cf2a), cy - 18, cy + 18, 2.5);
        return;
    case Heart:
        // Pulses like the star but more strongly, between 11.5 and 16.5.
        heartPath(cr, cx, cy + 2, 14 + 2.5 * std::sin(t * 2 * M_PI));
        MascotInk::fillShaded(cr, paint::hex(0xe8344e), cy - 16, cy + 16, 2.5);
        return;
    case Dollar:
        eyeWhite(cr, cx, cy, 1.0);
        paint::source(cr, paint::hex(0x2e8b3e));
        cairo_select_font_face(cr, "sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        // Drawn as strokes so the art never depends on a system font.
        cairo_new_path(cr);
        // Three curves form the S and a second subpath the bar, so one stroke paints both. The
        // green has to be set after eyeWhite(), which paints with its own colours.
        cairo_move_to(cr, cx + 7, cy - 9);
        cairo_curve_to(cr, cx - 2, cy - 14, cx - 12, cy - 7, cx - 6, cy - 2);
        cairo_curve_to(cr, cx, cy + 2, cx + 12, cy + 4, cx + 6, cy + 10);
        cairo_curve_to(cr, cx, cy + 14, cx - 6, cy + 12, cx - 8, cy + 8);
        cairo_move_to(cr, cx, cy - 16);
        cairo_line_to(cr, cx, cy + 16);
        cairo_set_line_width(cr, 3.5);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        return;
    default:
        break;
    }
    // Odd makes the left white 1.15 and the right 0.8 times the normal size. The iris radius is
    // scaled along in the pupil() call, from 8.5 to 9.775 and 6.8.
    double whiteScale = e.style == Wide ? 1.12 : 1.0;
    if (e.style == Odd)
        whiteScale = side < 0 ? 1.15 : 0.8;
    eyeWhite(cr, cx, cy, whiteScale);
    double r = 8.5;
    if (e.style == Small || e.style == Wide)
        r = 5;
    if (e.style == Big)
        r = 11.5;
    double lx = e.lx, ly = e.ly;
    // The look holds 0.9 for both eyes; here the left eye (side -1) gets +0.9 and the right one
    // -0.9, so they converge.
    if (frame == 26) // crossed eyes look at the nose
        lx = -side * 0.9;
    if (e.style == Rolling) {
        // Starting a quarter turn back puts the iris at the top for t = 0. As y grows downwards,
        // it then travels right, down and left.
        lx = std::cos(t * 2 * M_PI - M_PI / 2) * 0.8;
        ly = std::sin(t * 2 * M_PI - M_PI / 2) * 0.8;
    }
    if (e.style == Around)
        lx = std::sin(t * 2 * M_PI) * 0.85;
    pupil(cr, cx, cy, lx, ly, r * (e.style == Odd ? whiteScale : 1.0), e.iris, whiteScale);
    // Only the right eye weeps. The drop falls from cy + 20 in the first cell to cy + 42 in the
    // last (11/12 of 24), then jumps back up as the clip loops.
    if (e.style == Tear && side > 0) {
        const double drop = cy + 20 + t * 24;
        cairo_new_path(cr);
        cairo_move_to(cr, cx + 8, drop - 9);
        cairo_curve_to(cr, cx + 14, drop, cx + 13, drop + 6, cx + 8, drop + 6);
        cairo_curve_to(cr, cx + 3, drop + 6, cx + 2, drop, cx + 8, drop - 9);
        cairo_set_source_rgba(cr, 0.45, 0.7, 1.0, 0.9);
        cairo_fill_preserve(cr);
        cairo_set_source_rgba(cr, 0.2, 0.4, 0.8, 0.9);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
}

// Has to name every style whose drawing reads t. eyes() gives any other style a single cell at t =
// 0, so a moving style missing here would stand still.
bool eyeAnimates(const EyeLook& e) {
    return e.style == Spiral || e.style == Star || e.style == Heart || e.style == Tear ||
           e.style == Rolling || e.style == Around;
}

// ---------------------------------------------------------------- eyelids

struct LidLook {
    double upper; // 0 open .. 1 closed
    double tilt;  // + the inner corners lower (cross), - the outer corners lower (sad)
    double lower; // 0 .. 1, lower lid pushed up (a smiling squint)
    int wink;     // 0 both eyes, -1 only the left eye closes, +1 only the right
    bool blink;   // the frame's own animation blinks now and then
};

LidLook lidLook(int frame) {
    switch (frame) {
    case 2:
        return {0.0, 0, 0, 0, true};
    case 9:
        return {1.0, 0, 0, 0, false};
    case 10:
        return {0.0, 0, 0, -1, false};
    case 11:
        return {0.45, -0.5, 0, 0, false};
    case 26:
        return {0.15, 0, 0.45, 0, false};
    case 27:
        return {0.35, -0.6, 0, 0, false};
    case 28:
        return {0.55, -0.45, 0.1, 0, false};
    case 31:
        return {0.62, 0, 0, 0, true};
    default:
        break;
    }
    // The height changes with each frame, the tilt every five. Frame 20 gives k = 17: height index
    // 2 is 0.55 and tilt index 3 is 0.35. From k = 25 the tilts start over and the raised lower
    // lid makes the difference: frame 33 (k = 30) has the 0.25 and 0.6 of frame 8 (k = 5) plus a
    // lower lid of 0.3.
    const int k = frame - 3;
    static constexpr double kUpper[] = {0.25, 0.4, 0.55, 0.7, 0.85};
    static constexpr double kTilt[] = {0.0, 0.6, -0.6, 0.35, -0.3};
    // Heights by tilts, the last few with a smiling lower lid too; two of them are winks.
    LidLook l{kUpper[k % 5], kTilt[(k / 5) % 5], k >= 25 ? 0.3 : 0.0, 0, false};
    // Frames 4 and 12 drop the computed values for a wink of the right eye; frame 12 also raises
    // the lower lid of both eyes.
    if (k == 1)
        l = {0.0, 0, 0, 1, false};
    if (k == 9)
        l = {0.0, 0, 0.3, 1, false};
    return l;
}

void drawLid(cairo_t* cr, double cx, double side, double upper, double tilt, double lower, Rgb skin) {
    const double rx = L::kEyeRx + 1.7, ry = L::kEyeRy + 1.7; // just covers the eye's outline
    const double cy = L::kEyeY;
    // The shapes below have straight sides that overshoot the eye; the clip leaves only what falls
    // inside the ellipse.
    cairo_save(cr);
    MascotInk::ellipse(cr, cx, cy, rx, ry);
    cairo_clip(cr);
    // The lid's edge: inner corner is the one towards the nose.
    const double inner = cx - side * rx, outer = cx + side * rx;
    // An upper of 0 puts the edge at the top of the ellipse, 0.5 in the middle and 1 at the
    // bottom. A tilt of 0.6 then moves the inner corner 5.4 down and the outer one 5.4 up.
    const double edge = cy - ry + upper * 2 * ry;
    const double innerY = edge + tilt * 9, outerY = edge - tilt * 9;
    if (upper > 0.01 || std::abs(tilt) > 0.01) {
        cairo_new_path(cr);
        cairo_move_to(cr, inner, cy - ry - 2);
        cairo_line_to(cr, outer, cy - ry - 2);
        cairo_line_to(cr, outer, outerY);
        cairo_curve_to(cr, cx + side * rx * 0.3, edge + 3, cx - side * rx * 0.3, edge + 3, inner, innerY);
        cairo_close_path(cr);
        paint::fillVertical(cr, cy - ry, edge, paint::lighten(skin, 0.06), paint::darken(skin, 0.04));
        // The edge is traced again as an open curve, so the ink follows the rim of the lid and not
        // its sides or top.
        cairo_new_path(cr);
        cairo_move_to(cr, outer, outerY);
        cairo_curve_to(cr, cx + side * rx * 0.3, edge + 3, cx - side * rx * 0.3, edge + 3, inner, innerY);
        MascotInk::outline(cr, 3);
    }
    if (lower > 0.01) {
        // The lower lid is measured up from the bottom, so 0.3 puts its edge at 30 percent of the
        // height. The corners lie 8 below the control points, which makes the lid bulge upwards.
        const double ly = cy + ry - lower * 2 * ry;
        cairo_new_path(cr);
        cairo_move_to(cr, cx - rx, cy + ry + 2);
        cairo_line_to(cr, cx - rx, ly + 6);
        cairo_curve_to(cr, cx - rx * 0.4, ly - 2, cx + rx * 0.4, ly - 2, cx + rx, ly + 6);
        cairo_line_to(cr, cx + rx, cy + ry + 2);
        cairo_close_path(cr);
        paint::source(cr, skin);
        cairo_fill(cr);
        cairo_move_to(cr, cx - rx, ly + 6);
        cairo_curve_to(cr, cx - rx * 0.4, ly - 2, cx + rx * 0.4, ly - 2, cx + rx, ly + 6);
        MascotInk::outline(cr, 2.5);
    }
    // The lashes reach down to cy + ry + 5, outside the ellipse, so the clip has to be lifted
    // before they are drawn.
    cairo_restore(cr);
    if (upper > 0.97) { // lashes on a closed eye
        for (int i = -1; i <= 1; ++i) {
            cairo_move_to(cr, cx + i * 7 + side * 2, cy + ry - 1);
            cairo_line_to(cr, cx + i * 9 + side * 3, cy + ry + 5);
        }
        MascotInk::outline(cr, 2);
    }
}

// close is the progress of a blink, from 0 to 1, and takes its share of the opening that is left:
// an upper of 0.62 at close 0.5 becomes 0.62 + 0.38 * 0.5 = 0.81. The tilt fades at the same rate,
// so a shut lid lies level.
void drawLids(cairo_t* cr, const LidLook& l, double close) {
    const Rgb skin = MascotInk::skin(0);
    for (double side : {-1.0, 1.0}) {
        const double cx = side < 0 ? L::kLeftEye : L::kRightEye;
        double upper = l.upper;
        // side is exactly -1 or 1, so it can be compared with wink directly, and a wink of 0
        // matches neither eye.
        if (l.wink == static_cast<int>(side))
            upper = 1.0;
        upper = upper + (1.0 - upper) * close;
        drawLid(cr, cx, side, upper, l.tilt * (1.0 - close), l.lower, skin);
    }
}

// ---------------------------------------------------------------- eyebrows

struct BrowLook {
    double lift; // pixels up
    double tilt; // + angry (inner ends down), - worried
    // Height of the curve's control points above the brow line; a negative value makes the brow
    // sag.
    double arch;
    // Width of the coloured stroke; the ink below it is 2.4 wider, a rim of 1.2 on each side.
    double thick;
    int hair;
    int kind; // 0 pair, 1 unibrow, 2 one raised, 3 wavy
};

BrowLook browLook(int frame) {
    switch (frame) {
    case 2:
        return {0, 0, 4, 7, 0, 0};
    case 5:
        return {6, -0.6, 3, 7, 0, 0};
    case 6:
        return {10, -0.9, 2, 6, 0, 3};
    case 7:
        return {-2, 1.0, 0, 8, 0, 0};
    case 8:
        return {-4, 1.3, -1, 9, 1, 0};
    case 9:
        return {0, 0, 4, 7, 0, 2};
    case 10:
        return {2, 0.3, 4, 7, 1, 2};
    case 14:
        return {10, 0, 7, 7, 0, 0};
    case 15:
        return {-3, 0.8, 2, 10, 0, 1};
    case 16:
        return {3, -1.0, 1, 7, 0, 0};
    case 17:
        return {0, -1.3, 0, 6, 0, 0};
    case 21:
        return {5, -0.8, 4, 5, 0, 3};
    case 22:
        return {-5, 1.1, 1, 7, 0, 0};
    case 23:
        return {2, -0.4, 3, 8, 0, 0};
    case 24:
        return {14, 0, 5, 6, 0, 0};
    case 25:
        return {-6, 1.5, 0, 8, 1, 0};
    case 26:
        return {4, 0, 3, 6, 0, 3};
    default:
        break;
    }
    // Frame 13 works out as lift 3, arch 6, thickness 7, hair 2 and a plain pair. Of the frames
    // that get here only 20 is a multiple of 5, so it is the one unibrow among them. Hair starts
    // at 1, so the colour index of frame 2 does not come up.
    const int k = frame; // 3, 4, 11, 12, 13, 18, 19, 20: colour and shape variants
    return {static_cast<double>(k % 3) * 3,
            0,
            3.0 + (k % 2) * 3,
            5.0 + (k % 4) * 2,
            1 + k % 6,
            k % 5 == 0 ? 1 : 0};
}

// Adds to the current path, so the caller has to start a new one. With a tilt of 1 the inner end
// drops by 7 and the outer end rises by 5. In kind 3 the control points bend opposite ways, which
// gives the wave.
void browPath(cairo_t* cr, double cx, double side, const BrowLook& b, bool raised) {
    const double y = L::kBrowY - b.lift - (raised ? 9 : 0);
    const double inner = cx - side * 16, outer = cx + side * 17;
    const double innerY = y + b.tilt * 7, outerY = y - b.tilt * 5;
    cairo_move_to(cr, inner, innerY);
    if (b.kind == 3) {
        cairo_curve_to(cr, cx - side * 6, innerY - 6, cx + side * 4, y + 5, outer, outerY);
    } else {
        cairo_curve_to(cr, cx - side * 5, y - b.arch, cx + side * 6, y - b.arch, outer, outerY + 2);
    }
}

void drawBrows(cairo_t* cr, const BrowLook& b) {
    const Rgb hair = MascotInk::hair(b.hair);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (double side : {-1.0, 1.0}) {
        const double cx = side < 0 ? L::kLeftEye : L::kRightEye;
        cairo_new_path(cr);
        browPath(cr, cx, side, b, b.kind == 2 && side > 0);
        cairo_set_line_width(cr, b.thick + 2.4);
        paint::source(cr, MascotInk::ink());
        // Both strokes use the same path, so the first must preserve it, and the wide ink has to
        // come first or it would cover the hair colour.
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, b.thick);
        paint::source(cr, hair);
        cairo_stroke(cr);
    }
    if (b.kind == 1) { // the bridge of a unibrow
        // The inner brow ends lie 16 from the eye centres and the bridge starts at 14, at the same
        // height, so it overlaps each brow by 2 and leaves no gap.
        cairo_move_to(cr, L::kLeftEye + 14, L::kBrowY - b.lift + b.tilt * 7);
        cairo_line_to(cr, L::kRightEye - 14, L::kBrowY - b.lift + b.tilt * 7);
        cairo_set_line_width(cr, b.thick + 2.4);
        paint::source(cr, MascotInk::ink());
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, b.thick);
        paint::source(cr, hair);
        cairo_stroke(cr);
    }
}

// ---------------------------------------------------------------- nose

void drawNose(cairo_t* cr, int look) {
    const Rgb skin = paint::darken(MascotInk::skin(0), 0.08);
    const double x = L::kHeadX, y = L::kNoseY;
    cairo_new_path(cr);
    // Most cases only leave a path, which is filled and given its highlight after the switch. Case
    // 5 has its own colour and a larger highlight, so it returns before the skin tone is applied.
    switch (look) {
    case 3:
        MascotInk::ellipse(cr, x, y, 8, 6.5);
        break;
    case 4:
        MascotInk::ellipse(cr, x, y + 2, 17, 13);
        break;
    case 5:
        MascotInk::ellipse(cr, x, y, 14, 13);
        MascotInk::fillShaded(cr, paint::hex(0xe0262c), y - 13, y + 13, 2.5);
        MascotInk::ellipse(cr, x - 5, y - 5, 4, 3);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
        cairo_fill(cr);
        return;
    case 6:
        cairo_move_to(cr, x - 4, y - 14);
        cairo_curve_to(cr, x + 2, y - 6, x + 18, y + 4, x + 14, y + 8);
        cairo_curve_to(cr, x + 8, y + 11, x - 6, y + 10, x - 8, y + 5);
        cairo_close_path(cr);
        break;
    case 7:
        cairo_move_to(cr, x - 6, y - 16);
        cairo_curve_to(cr, x + 12, y - 12, x + 16, y + 4, x + 4, y + 10);
        cairo_curve_to(cr, x - 2, y + 13, x - 12, y + 8, x - 10, y + 2);
        cairo_close_path(cr);
        break;
    default:
        MascotInk::ellipse(cr, x, y, 12, 10);
        break;
    }
    MascotInk::fillShaded(cr, skin, y - 14, y + 12, 2.5);
    MascotInk::ellipse(cr, x - 4, y - 4, 3.5, 2.5);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
    cairo_fill(cr);
}

} // namespace

void MascotFacePainter::heads(ClipBuilder& b) {
    MascotInk::emptyLook(b);
    // emptyLook() supplies frame 1, so starting at 2 keeps the look number equal to the clip's
    // frame number. The other parts rely on the same order.
    for (int f = 2; f <= kHeads; ++f)
        MascotInk::cropped(b, true, 165, 105, 210, 205, [&](cairo_t* cr) { drawHead(cr, f); });
}

void MascotFacePainter::eyes(ClipBuilder& b) {
    MascotInk::emptyLook(b);
    for (int f = 2; f <= kEyes; ++f) {
        const EyeLook e = eyeLook(f);
        const int cells = eyeAnimates(e) ? 12 : 1;
        for (int c = 0; c < cells; ++c) {
            const double t = static_cast<double>(c) / cells;
            // Only the first cell opens a new frame; the later ones are added to it.
            MascotInk::cropped(b, c == 0, 205, 160, 130, 90, [&](cairo_t* cr) {
                drawEye(cr, L::kLeftEye, -1, e, f, t);
                drawEye(cr, L::kRightEye, 1, e, f, t);
            });
        }
        if (cells > 1)
            b.setLoop(true);
    }
}

void MascotFacePainter::eyelids(ClipBuilder& b) {
    MascotInk::emptyLook(b);
    // At 12 cells a second: 40 open cells, then a quick blink, about every 3.7 s.
    static constexpr double kBlink[] = {0.5, 1.0, 1.0, 0.5};
    for (int f = 2; f <= kEyelids; ++f) {
        const LidLook l = lidLook(f);
        if (!l.blink) {
            MascotInk::cropped(b, true, 205, 160, 130, 70, [&](cairo_t* cr) { drawLids(cr, l, 0.0); });
            continue;
        }
        // Frame 31 blinks more often: 24 + 4 cells last about 2.3 s.
        const int open = f == 31 ? 24 : 40;
        for (int c = 0; c < open; ++c) {
            if (l.upper < 0.01) {
                // Open eyes without lids: one transparent pixel per cell.
                if (c == 0)
                    b.newFrame(1, 1, 240 + MascotInk::kPlaceX, 190 + MascotInk::kPlaceY);
                else
                    b.addCell(1, 1, 240 + MascotInk::kPlaceX, 190 + MascotInk::kPlaceY);
            } else if (c == 0) {
                MascotInk::cropped(b, true, 205, 160, 130, 70, [&](cairo_t* cr) { drawLids(cr, l, 0.0); });
            } else {
                MascotInk::cropped(b, false, 205, 160, 130, 70, [&](cairo_t* cr) { drawLids(cr, l, 0.0); });
            }
        }
        for (double close : kBlink)
            MascotInk::cropped(b, false, 205, 160, 130, 70, [&](cairo_t* cr) { drawLids(cr, l, close); });
        b.setLoop(true);
    }
}

void MascotFacePainter::eyebrows(ClipBuilder& b) {
    MascotInk::emptyLook(b);
    for (int f = 2; f <= kEyebrows; ++f)
        MascotInk::cropped(b, true, 205, 120, 130, 60, [&](cairo_t* cr) { drawBrows(cr, browLook(f)); });
}

void MascotFacePainter::noses(ClipBuilder& b) {
    MascotInk::emptyLook(b);
    for (int f = 2; f <= kNoses; ++f)
        MascotInk::cropped(b, true, 240, 196, 60, 48, [&](cairo_t* cr) { drawNose(cr, f); });
}

} // namespace artgen
