/*
 * Builds the mouth clips of both figures, one frame per mouth number, after an empty first frame.
 * A number is turned into a Shape, either by restingShape for a still look or by drawPhrase for
 * each cell of a talking one, and drawShape turns that Shape into strokes around the mouth centre.
 * The two joke frames draw most of their parts directly. The computer's clip mixes all three sorts
 * of frame, while the player's uses still looks alone.
 */
#include "MascotMouthPainter.h"

#include "MascotInk.h"
#include "MascotLayout.h"
#include "MascotPhrases.h"

#include <algorithm>
#include <cmath>

namespace artgen {

using L = MascotLayout;
using paint::Rgb;

namespace {

enum Kind { Line, Open, Round, Wavy, TongueOut, BuckTeeth, Whistle, Kiss, Zigzag, Smirk };

// Not every kind reads every field. Open uses them all, Line, Smirk, Wavy and Kiss use w and
// curve, Round uses w and open, and Zigzag, TongueOut, BuckTeeth and Whistle use w alone.
struct Shape {
    Kind kind;
    double w;     // width
    double curve; // + corners up (smile), - corners down (frown)
    double open;  // 0 closed .. 1 wide open
    int teeth;    // 0 none, 1 upper row, 2 both rows, 3 clenched
};

// Mouth cells keep one fixed box, so the speech bubble placed beside the mouth stays still while it talks.
constexpr double kBoxX = 229, kBoxY = 229;
// The box spans x 229 to 311 and y 229 to 289, leaving 41 pixels either side of the mouth centre,
// 25 above and 35 below. Ink beyond that is cut off by the scratch surface.
constexpr int kBoxW = 82, kBoxH = 60;

const Rgb kInside = paint::hex(0x6e1a22);
const Rgb kTongue = paint::hex(0xe8737a);
const Rgb kLip = paint::hex(0xd9786e);

// Keep this list in step with the cases in restingShape. A listed frame without a case would take
// the same number as the next unlisted frame, and adding an entry renumbers the unlisted frames
// after it, which changes their mouths.
bool isNamedResting(int frame) {
    static constexpr int kNamed[] = {2,  4,  7,  13, 26, 34, 35, 36, 39,  42,  47, 48,
                                     56, 58, 61, 63, 77, 78, 86, 87, 102, 134, 136};
    for (int f : kNamed)
        if (f == frame)
            return true;
    return false;
}

Shape restingShape(int frame) {
    switch (frame) {
    case 2:
        return {Line, 44, 0.9, 0, 0};
    case 4:
        return {Round, 20, 0, 0.7, 0};
    case 7:
        return {Open, 50, 1.0, 0.45, 1};
    case 13:
        return {Open, 50, -0.3, 0.35, 3};
    case 26:
        return {Round, 14, 0, 0.3, 0};
    case 34:
        return {Line, 40, -0.25, 0, 0};
    case 35:
        return {Open, 56, -0.1, 0.45, 3};
    case 36:
        return {Round, 12, 0, 0.15, 0};
    case 39:
        return {Line, 54, 1.4, 0, 0};
    case 42:
        return {Smirk, 44, 1.0, 0, 0};
    case 47:
        return {Open, 46, -0.8, 0.7, 1};
    case 48:
        return {Round, 16, 0, 0.1, 0};
    case 56:
        return {Line, 44, -0.8, 0, 0};
    case 58:
        return {Line, 28, -0.6, 0, 0};
    case 61:
        return {Open, 44, -0.7, 0.3, 0};
    case 63:
        return {Wavy, 40, 0, 0, 0};
    case 77:
        return {Zigzag, 34, 0, 0, 0};
    case 78:
        return {Open, 54, 0.8, 0.3, 2};
    case 86:
        return {Open, 56, 1.2, 0.6, 1};
    case 87:
        return {Open, 48, 0.5, 0.2, 3};
    case 102:
        return {Line, 46, -1.1, 0, 0};
    case 134:
        return {Open, 48, -0.4, 0.5, 2};
    case 136:
        return {Wavy, 46, -0.5, 0, 0};
    default:
        break;
    }
    // Every other frame: numbered among themselves, each number its own kind and width, so no two match.
    int n = 0;
    for (int f = 2; f < frame; ++f)
        if (!isNamedResting(f))
            ++n;
    static constexpr Kind kKinds[] = {Line,      Open,    Round, Wavy,   TongueOut,
                                      BuckTeeth, Whistle, Kiss,  Zigzag, Smirk};
    const Kind kind = kKinds[n % 10];
    // The last digit of n picks the kind and the tens vary the rest. Frame 17 has 11 unlisted
    // frames before it, so it is Open with v = 1: width 31.5, curve 0.33, open 0.45 and an upper
    // row of teeth.
    const int v = n / 10;
    const double w = 30 + v * 1.5;
    const double curve = -1.0 + ((v * 7 + n % 10) % 15) / 6.0;
    const double open = 0.15 + ((v * 3) % 8) / 10.0;
    const int teeth = v % 4;
    return {kind, w, curve, open, teeth};
}

// The lip contour of an open mouth as a closed path.
void openPath(cairo_t* cr, double cx, double cy, const Shape& s) {
    // Y grows downwards, so a positive curve lifts the corners by c while the lower lip's control
    // points drop. With curve 1.0 and open 0.45 the corners sit 9 above the centre and those
    // control points 22.5 below.
    const double c = s.curve * 9;
    const double hw = s.w / 2;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - hw, cy - c);
    cairo_curve_to(cr, cx - hw * 0.4, cy - c * 0.2 - s.open * 3, cx + hw * 0.4, cy - c * 0.2 - s.open * 3,
                   cx + hw, cy - c);
    cairo_curve_to(cr, cx + hw * 0.6, cy + c * 0.9 + s.open * 32, cx - hw * 0.6, cy + c * 0.9 + s.open * 32,
                   cx - hw, cy - c);
    cairo_close_path(cr);
}

// The clip trims the tongue and teeth to the lips, so their shapes can be oversized. Clipping uses
// up the path, hence the second openPath; the outline comes after the restore so that the clip
// doesn't shave off its outer half.
void drawOpen(cairo_t* cr, double cx, double cy, const Shape& s) {
    openPath(cr, cx, cy, s);
    paint::source(cr, kInside);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    // Must use the same factor as openPath, or the teeth drift away from the lips.
    const double c = s.curve * 9;
    const double depth = cy + c * 0.45 + s.open * 16;
    if (s.open > 0.25) { // tongue
        MascotInk::ellipse(cr, cx, depth + 8, s.w * 0.3, 9 + s.open * 6);
        paint::source(cr, kTongue);
        cairo_fill(cr);
    }
    if (s.teeth == 1 || s.teeth == 2 || s.teeth == 3) {
        cairo_rectangle(cr, cx - s.w / 2, cy - c - 12, s.w,
                        12 + (s.teeth == 3 ? 4 : 2) + std::max(0.0, c * 0.2));
        paint::source(cr, Rgb{1, 1, 1});
        cairo_fill(cr);
    }
    if (s.teeth == 2 || s.teeth == 3) {
        cairo_rectangle(cr, cx - s.w / 2, depth + (s.teeth == 3 ? -6 : 2), s.w, 30);
        paint::source(cr, Rgb{1, 1, 1});
        cairo_fill(cr);
    }
    if (s.teeth == 3) { // clenched: gaps between the teeth
        // Five lines a sixth of the width apart, so a 48 wide mouth has one every 8 pixels.
        for (int i = -2; i <= 2; ++i) {
            cairo_move_to(cr, cx + i * s.w / 6, cy - c - 12);
            cairo_line_to(cr, cx + i * s.w / 6, depth + 30);
        }
        paint::source(cr, paint::hex(0xb9b3ad));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    openPath(cr, cx, cy, s);
    MascotInk::outline(cr, 3);
}

// A non-zero lift tilts the line, raising its left end and lowering its right end by that much.
void drawLine(cairo_t* cr, double cx, double cy, const Shape& s, double lift) {
    const double c = s.curve * 9;
    const double hw = s.w / 2;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - hw, cy - c - lift);
    cairo_curve_to(cr, cx - hw * 0.4, cy + c * 0.9, cx + hw * 0.4, cy + c * 0.9, cx + hw, cy - c + lift);
    MascotInk::outline(cr, 3.5);
    // Little dimples at the corners of a smile.
    if (s.curve > 0.5) {
        for (double side : {-1.0, 1.0}) {
            cairo_move_to(cr, cx + side * (hw - 2), cy - c - 4 - side * lift);
            cairo_line_to(cr, cx + side * (hw + 3), cy - c + 2 - side * lift);
        }
        MascotInk::outline(cr, 2.2);
    }
}

void drawShape(cairo_t* cr, const Shape& s) {
    const double cx = L::kHeadX, cy = L::kMouthY;
    switch (s.kind) {
    case Line:
        drawLine(cr, cx, cy, s, 0);
        break;
    case Smirk:
        drawLine(cr, cx, cy, s, 6);
        break;
    case Open:
        drawOpen(cr, cx, cy, s);
        break;
    case Round:
        // Width scales fully with w but height only slightly: w 20 with open 0.7 gives radii of
        // 6.65 and 14.76, a tall narrow mouth.
        MascotInk::ellipse(cr, cx, cy + 4, (7 + s.open * 9) * s.w / 40,
                           (8 + s.open * 12) * (0.8 + s.w / 200));
        paint::source(cr, kInside);
        cairo_fill_preserve(cr);
        MascotInk::outline(cr, 3);
        break;
    case Wavy:
    case Zigzag: {
        cairo_new_path(cr);
        // The wave needs 12 short segments for each of its two periods to look smooth; the
        // zigzag's six are its actual strokes.
        const int n = s.kind == Wavy ? 24 : 6;
        for (int i = 0; i <= n; ++i) {
            const double u = static_cast<double>(i) / n;
            const double x = cx - s.w / 2 + u * s.w;
            const double y = s.kind == Wavy
                                 ? cy + 3 * std::sin(u * 4 * M_PI) - s.curve * 8 * std::sin(u * M_PI)
                                 : cy + (i % 2 == 0 ? -3 : 3);
            if (i == 0)
                cairo_move_to(cr, x, y);
            else
                cairo_line_to(cr, x, y);
        }
        MascotInk::outline(cr, 3.2);
        break;
    }
    case TongueOut: {
        // Only the width comes from s. The mouth is drawn last to cover the tongue's root, and its
        // opening of 0.15 is too small for drawOpen to add a second tongue inside.
        Shape smile{Open, s.w, 0.8, 0.15, 0};
        MascotInk::ellipse(cr, cx + 4, cy + 12, 9, 12);
        paint::source(cr, kTongue);
        cairo_fill_preserve(cr);
        MascotInk::outline(cr, 2.5);
        cairo_move_to(cr, cx + 4, cy + 6);
        cairo_line_to(cr, cx + 4, cy + 16);
        MascotInk::outline(cr, 1.5);
        drawOpen(cr, cx, cy, smile);
        break;
    }
    case BuckTeeth: {
        Shape smile{Line, s.w, 0.9, 0, 0};
        cairo_rectangle(cr, cx - 8, cy + 2, 7.5, 10);
        cairo_rectangle(cr, cx + 0.5, cy + 2, 7.5, 10);
        paint::source(cr, Rgb{1, 1, 1});
        cairo_fill_preserve(cr);
        MascotInk::outline(cr, 2);
        // Drawn after the teeth so that the lip line covers their top edges.
        drawLine(cr, cx, cy, smile, 0);
        break;
    }
    case Whistle: {
        // Width 44 is the neutral size; a narrower mouth is smaller and sits further left.
        const double wx = cx + 8 + (s.w - 44) / 3, r = s.w / 44;
        MascotInk::ellipse(cr, wx, cy + 2, 8 * r, 7 * r);
        paint::source(cr, kLip);
        cairo_fill_preserve(cr);
        MascotInk::outline(cr, 2.5);
        MascotInk::ellipse(cr, wx, cy + 2, 3 * r, 2.5 * r);
        paint::source(cr, kInside);
        cairo_fill(cr);
        break;
    }
    case Kiss:
        cairo_save(cr);
        // Scales about the mouth centre by moving it to the origin and back. The strokes below are
        // scaled too, so at w 33 the 2.5 outline becomes about 1.9.
        cairo_translate(cr, cx, cy + s.curve * 3);
        cairo_scale(cr, s.w / 44, s.w / 44);
        cairo_translate(cr, -cx, -cy);
        cairo_new_path(cr);
        cairo_move_to(cr, cx - 10, cy);
        cairo_curve_to(cr, cx - 10, cy - 9, cx - 2, cy - 9, cx, cy - 4);
        cairo_curve_to(cr, cx + 2, cy - 9, cx + 10, cy - 9, cx + 10, cy);
        cairo_curve_to(cr, cx + 10, cy + 9, cx - 10, cy + 9, cx - 10, cy);
        cairo_close_path(cr);
        paint::source(cr, paint::hex(0xe0455a));
        cairo_fill_preserve(cr);
        MascotInk::outline(cr, 2.5);
        cairo_move_to(cr, cx - 8, cy + 1);
        cairo_line_to(cr, cx + 8, cy + 1);
        MascotInk::outline(cr, 1.5);
        cairo_restore(cr);
        break;
    }
}

double moodCurve(MascotPhrases::Mood m) {
    switch (m) {
    case MascotPhrases::Mood::Happy:
        return 0.9;
    case MascotPhrases::Mood::Sad:
        return -0.7;
    case MascotPhrases::Mood::Angry:
        return -0.3;
    case MascotPhrases::Mood::Calm:
        return 0.35;
    }
    // Reached only by a value outside the four moods above.
    return 0.5;
}

void drawPhrase(ClipBuilder& b, int frame) {
    const std::string text = MascotPhrases::text(frame);
    const MascotPhrases::Mood mood = MascotPhrases::mood(frame);
    const double curve = moodCurve(mood);
    // Longer text talks for longer, counted in bytes: 12 bytes give 4 talking cells, and the
    // limits are 3 and 7. One closed cell is added after them.
    const int talk = std::clamp(2 + static_cast<int>(text.size()) / 5, 3, 7);
    static constexpr double kOpen[] = {0.55, 0.2, 0.8, 0.35, 0.65, 0.15, 0.9, 0.4, 0.7};
    MascotInk::croppedFrame(b, kBoxX, kBoxY, kBoxW, kBoxH, talk + 1, [&](int i, cairo_t* cr) {
        if (i == talk) {
            drawShape(cr, Shape{Line, 44, curve, 0, 0});
        } else {
            // Adding the frame number starts each phrase at a different point of the cycle, and
            // with at most 7 talking cells no entry repeats within a phrase.
            const double open = kOpen[static_cast<std::size_t>(i + frame) % 9];
            const Kind k = open > 0.6 && (frame % 3 == 0) ? Round : Open;
            // An open of 0.8 gives width 48 and opening 0.56, while 0.35 gives 0.245, just under
            // the point where drawOpen adds a tongue.
            drawShape(cr, Shape{k, 40 + open * 10, curve * 0.6, open * 0.7,
                                mood == MascotPhrases::Mood::Angry ? 3 : 1});
        }
    });
    b.setBubble(text);
}

// The joke faces: a raspberry (333) and a cheeky tongue to the side (334), both wiggling.
void drawJoke(ClipBuilder& b, int frame) {
    const double cx = L::kHeadX, cy = L::kMouthY;
    MascotInk::croppedFrame(b, kBoxX, kBoxY, kBoxW, kBoxH, 4, [&](int i, cairo_t* cr) {
        // Alternates between -3 and 3, and the even cell count keeps the alternation going when
        // the loop restarts.
        const double wig = (i % 2 == 0 ? -1 : 1) * 3.0;
        if (frame == 333) {
            MascotInk::ellipse(cr, cx + wig * 0.5, cy + 14, 12, 14 + (i % 2) * 2);
            paint::source(cr, kTongue);
            cairo_fill_preserve(cr);
            MascotInk::outline(cr, 2.5);
            MascotInk::ellipse(cr, cx, cy + 2, 20, 9);
            paint::source(cr, kLip);
            cairo_fill_preserve(cr);
            MascotInk::outline(cr, 2.5);
            for (double sx : {-1.0, 1.0}) { // spit droplets
                // The droplets move 2 outwards and 3 down with each cell, from 26 to 32 pixels off
                // centre.
                MascotInk::ellipse(cr, cx + sx * (26 + i * 2), cy - 2 + i * 3, 2, 2);
                cairo_set_source_rgba(cr, 0.5, 0.75, 1.0, 0.9);
                cairo_fill(cr);
            }
        } else {
            drawShape(cr, Shape{Open, 56, 1.3, 0.4, 1});
            cairo_save(cr);
            cairo_translate(cr, cx + 18, cy + 8);
            // Swings between 0.35 and 0.65 radians. The ellipse is centred 10 below the pivot, so
            // the tongue turns about its root.
            cairo_rotate(cr, 0.5 + wig * 0.05);
            MascotInk::ellipse(cr, 0, 10, 9, 15);
            paint::source(cr, kTongue);
            cairo_fill_preserve(cr);
            MascotInk::outline(cr, 2.5);
            cairo_move_to(cr, 0, 2);
            cairo_line_to(cr, 0, 16);
            MascotInk::outline(cr, 1.5);
            cairo_restore(cr);
        }
    });
    b.setLoop(true);
}

// A single cell needs no shared box, so it is cropped to its own ink.
void drawLook(ClipBuilder& b, int frame) {
    MascotInk::cropped(b, true, kBoxX, kBoxY, kBoxW, kBoxH,
                       [&](cairo_t* cr) { drawShape(cr, restingShape(frame)); });
}

} // namespace

void MascotMouthPainter::computerMouths(ClipBuilder& b) {
    // Must come first: it takes frame 1, and each pass of the loop then starts exactly one frame,
    // which keeps f equal to the frame number.
    MascotInk::emptyLook(b);
    for (int f = 2; f <= kComputerMouths; ++f) {
        // Tested before isPhrase, so these two numbers are jokes whatever the phrase table says.
        if (f == 333 || f == 334)
            drawJoke(b, f);
        else if (MascotPhrases::isPhrase(f))
            drawPhrase(b, f);
        else
            drawLook(b, f);
    }
}

void MascotMouthPainter::playerMouths(ClipBuilder& b) {
    MascotInk::emptyLook(b);
    // Uses the same restingShape numbering, so a still look matches the computer's mouth of the
    // same number.
    for (int f = 2; f <= kPlayerMouths; ++f)
        drawLook(b, f);
}

} // namespace artgen
