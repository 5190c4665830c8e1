// The controls of the statistics, settings and tournament screens whose frames carry state, not language:
//  MedalField: the rank's medal, frames 1 to 4 (bronze, silver, gold, gold with a laurel), centred;
//  TapArea: an invisible 100 x 100 box (top left) that the settings screen scales over a caption and its
//    value, so a tap anywhere on them counts;
//  StepLeftButton, StepRightButton: the settings' arrow buttons, 30 x 40, top left;
//  PlayersModeButton: the table mode marker around one 88 x 42 area, top left;
//  OkDifficultyButton: the difficulty marker, a ring 184 x 50 around a 170 x 44 caption placed at (7, 3);
//  Tournament1Button .. Tournament9Button: the level buttons, 76 x 84, top left: 1 locked, 2 open, 3 won;
//  OkZumbel5Button: the level marker, hung on a level button at (0, 0): 1 selected (a gold ring with a
//    pointer), 2 and 3 nothing, 4 the refusal (a red cross that shakes and fades, 0.5 s, ending empty);
//  AllTournamentsFinished: the cup, 120 x 150, top left: 1 a dim outline, 2 the gold cup with stars;
//  GrbButton: the tournament's coat of arms, 100 x 124, top left.
#include "ClipBuilder.h"
#include "FontSet.h"
#include "Paint.h"

#include <cmath>
#include <string>

namespace artgen {
namespace {

using paint::hex;
using paint::Rgb;

// The clips below are each saved under the same name that their ClipBuilder was given, so a rename
// has to change both arguments together.
std::string clipPath(const std::string& dir, const std::string& name) {
    return dir + "/clips/" + name + ".vclip";
}

// ---- the medal

struct Metal {
    // The disc shades from light at its top to dark at its bottom; rim colours the disc's edge,
    // the fainter inner ring and the outlines of the stars.
    std::uint32_t light, dark, rim;
};

// Each pass of the loop makes one frame, so the order of the table rows is the order of the ranks.
// metals and ribbons are read with the same index and must stay equally long.
void drawMedal(const std::string& dir) {
    constexpr int w = 100, h = 130;
    const Metal metals[] = {{0xf2b27a, 0x9a5a2a, 0x5a3010},
                            {0xf4f6fa, 0x9aa4b2, 0x4e5663},
                            {0xfff0a0, 0xd99a1c, 0x6e4606},
                            {0xfff6c0, 0xf0b020, 0x7a4d06}};
    const std::uint32_t ribbons[] = {0x2f7d3a, 0x2f5fb8, 0xb8261f, 0x6a2fa8};
    ClipBuilder clip("MedalField", w, h);
    for (int m = 0; m < 4; ++m) {
        // The canvas is 15 pixels larger than the medal on each side. Its offset of (-65, -80) and
        // the translate by (65, 80) cancel out, so (0, 0) in the drawing below is the clip's own
        // origin and the medal hangs centred on it.
        cairo_t* cr = clip.newFrame(w + 30, h + 30, -w / 2.0 - 15, -h / 2.0 - 15);
        cairo_translate(cr, w / 2.0 + 15, h / 2.0 + 15);
        // Two ribbon straps from the top meeting behind the disc.
        for (const double side : {-1.0, 1.0}) {
            cairo_new_path(cr);
            cairo_move_to(cr, side * 34, -64);
            cairo_line_to(cr, side * 12, -64);
            // The lower ends cross the middle: the right strap runs from x 12..34 at the top to
            // -6..16, the left one mirrors it. They stop at y -10, inside the disc whose top is at
            // 22 - 38 = -16, so the disc drawn later hides the cut ends.
            cairo_line_to(cr, side * -6, -10);
            cairo_line_to(cr, side * 16, -10);
            cairo_close_path(cr);
            // The right strap is painted second and darker, which keeps the two apart where they
            // cross.
            paint::source(cr, paint::darken(hex(ribbons[m]), side > 0 ? 0.2 : 0));
            cairo_fill(cr);
        }
        const Metal& metal = metals[m];
        const double cy = 22, r = 38;
        if (m == 3) {
            // A laurel of leaves around the best medal: two branches from the bottom up either side.
            for (int i = 0; i < 9; ++i)
                for (const double side : {-1.0, 1.0}) {
                    // With y pointing down, pi / 2 is the bottom of the disc. Leaf 0 sits 0.12 pi
                    // (about 22 degrees) from there and leaf 8 sits 0.82 pi (about 148 degrees),
                    // so the branches leave a gap at the bottom and a wider one at the top.
                    const double a = M_PI / 2 + side * M_PI * (0.12 + 0.7 * i / 8.0);
                    cairo_save(cr);
                    cairo_translate(cr, (r + 8) * std::cos(a), cy + (r + 8) * std::sin(a));
                    cairo_rotate(cr, a + M_PI / 2 + side * 0.5);
                    cairo_scale(cr, 1, 0.45);
                    cairo_new_path(cr);
                    cairo_arc(cr, 0, 0, 8, 0, 2 * M_PI);
                    // The squashed circle stays an ellipse after the restore, because cairo does
                    // not keep the path in the saved state. The colour is part of that state, so
                    // it has to be set after this call.
                    cairo_restore(cr);
                    paint::source(cr, hex(i % 2 == 0 ? 0x3f9a3a : 0x2f7d2a));
                    cairo_fill(cr);
                }
        }
        cairo_new_path(cr);
        cairo_arc(cr, 0, cy, r, 0, 2 * M_PI);
        // The stroke that follows outlines this same circle, so fillVertical has to leave the
        // current path in place. The other fills followed directly by a stroke rely on this too.
        paint::fillVertical(cr, cy - r, cy + r, hex(metal.light), hex(metal.dark));
        paint::source(cr, hex(metal.rim));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        cairo_new_path(cr);
        cairo_arc(cr, 0, cy, r - 8, 0, 2 * M_PI);
        paint::source(cr, hex(metal.rim), 0.6);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        // As many stars as the medal's rank.
        const int stars = m + 1;
        for (int s = 0; s < stars; ++s) {
            // Centres the row on x 0 with 17 pixels between stars: four stars land at -25.5, -8.5,
            // 8.5 and 25.5. A row alternates between 2 below and 4 above the disc's centre, while
            // a single star sits exactly on it and is drawn larger.
            const double sx = (s - (stars - 1) / 2.0) * 17;
            paint::starPath(cr, sx, cy + (stars == 1 ? 0 : (s % 2 == 0 ? 2 : -4)), stars == 1 ? 20 : 9);
            paint::source(cr, hex(0xffffff), 0.9);
            cairo_fill_preserve(cr);
            paint::source(cr, hex(metal.rim));
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
        }
    }
    clip.write(clipPath(dir, "MedalField"));
}

// ---- settings controls

void drawTapArea(const std::string& dir) {
    // A side of 100 makes the scale read as a percentage: covering 150 x 50 takes scales of 1.5
    // and 0.5.
    ClipBuilder clip("TapArea", 100, 100);
    clip.emptyFrame();
    clip.write(clipPath(dir, "TapArea"));
}

void drawSteps(const std::string& dir) {
    constexpr int w = 30, h = 40;
    for (const bool left : {true, false}) {
        const char* name = left ? "StepLeftButton" : "StepRightButton";
        ClipBuilder clip(name, w, h);
        // The margin of 4 on each side gives the soft shadow room to spread past the button, and
        // the translate brings the button's corner back to the clip's origin.
        cairo_t* cr = clip.newFrame(w + 8, h + 8, -4, -4);
        cairo_translate(cr, 4, 4);
        paint::softShadow(cr, 1, 2, w - 2, h - 2, 8, 3, 0.45);
        cairo_new_path(cr);
        // The inset is half the line width of 1.5, so the outer edge of the border falls exactly
        // on the 30 x 40 box.
        paint::roundedRect(cr, 0.75, 0.75, w - 1.5, h - 1.5, 8);
        paint::fillVertical(cr, 0, h, hex(0x5aa8f0), hex(0x1f5fb8));
        paint::source(cr, hex(0x0f3472));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        cairo_new_path(cr);
        // The two arrows mirror each other about x 15: the left one has its tip at 8 and base at
        // 20, the right one its tip at 22 and base at 10.
        const double tip = left ? 8 : w - 8, base = left ? w - 10 : 10;
        cairo_move_to(cr, tip, h / 2.0);
        cairo_line_to(cr, base, h / 2.0 - 10);
        cairo_line_to(cr, base, h / 2.0 + 10);
        cairo_close_path(cr);
        cairo_set_source_rgba(cr, 1, 1, 1, 1);
        cairo_fill(cr);
        clip.write(clipPath(dir, name));
    }
}

// A glowing gold ring around a w x h box at the origin.
void goldRing(cairo_t* cr, double w, double h, double r) {
    // The faint strokes are 3 wide but only 1.5 apart, so neighbours overlap and the glow is
    // strongest between its edges. The outermost runs 4.5 outside the box and reaches 6 with half
    // its width, so a caller's canvas needs at least that much margin.
    for (int i = 3; i >= 1; --i) {
        cairo_new_path(cr);
        paint::roundedRect(cr, -i * 1.5, -i * 1.5, w + i * 3, h + i * 3, r + i * 1.5);
        cairo_set_source_rgba(cr, 1, 0.85, 0.3, 0.12);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    paint::roundedRect(cr, 1, 1, w - 2, h - 2, r);
    cairo_set_source_rgba(cr, 1, 0.85, 0.3, 0.16);
    // The wash is thin enough for the marked caption or button to show through, and keeping the
    // path lets the solid ring follow the same outline.
    cairo_fill_preserve(cr);
    paint::source(cr, hex(0xffd24a));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// The first marker has the size and corner radius of the stripes that drawSettings lays under the
// table modes, so a change to one needs the same change in the other.
void drawSettingsMarkers(const std::string& dir) {
    struct Marker {
        const char* name;
        int w, h;
        double r;
    };
    for (const Marker m :
         {Marker{"PlayersModeButton", 88, 42, 8}, Marker{"OkDifficultyButton", 184, 50, 16}}) {
        ClipBuilder clip(m.name, m.w, m.h);
        // The margin of 8 holds the 6 pixels of glow that goldRing paints outside its box.
        cairo_t* cr = clip.newFrame(m.w + 16, m.h + 16, -8, -8);
        cairo_translate(cr, 8, 8);
        goldRing(cr, m.w, m.h, m.r);
        clip.write(clipPath(dir, m.name));
    }
}

// ---- tournament controls

constexpr int kLevelW = 76, kLevelH = 84;

// The shackle is the upper half circle, since angles from pi to 2 pi lie above the centre when y
// points down. Its ends meet the top of the body at cy - 6, and the body is painted afterwards to
// cover them. The whole lock reaches from about cy - 16 to cy + 13.
void padlock(cairo_t* cr, double cx, double cy) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy - 6, 8, M_PI, 2 * M_PI);
    paint::source(cr, hex(0xdfe4ea));
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    cairo_new_path(cr);
    paint::roundedRect(cr, cx - 12, cy - 6, 24, 18, 3);
    paint::fillVertical(cr, cy - 6, cy + 12, hex(0xf0d070), hex(0xb07a10));
    paint::source(cr, hex(0x5a3a04));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy + 2, 2.5, 0, 2 * M_PI);
    paint::source(cr, hex(0x3a2402));
    cairo_fill(cr);
}

// Draws one button face at the origin, with the parts stacked from the shadow up to the padlock or
// stars. state must be 1 to 3, because it picks the colours at state - 1 without a check.
void levelFace(cairo_t* cr, const FontSet& fonts, int level, int state) {
    const double w = kLevelW, h = kLevelH;
    struct Look {
        std::uint32_t top, bottom, rim, digit;
    };
    const Look looks[] = {{0x8a929e, 0x4a515c, 0x2a2f36, 0xc8ced6},
                          {0x6fe07a, 0x1f8a3a, 0x0f5322, 0xffffff},
                          {0xffe27a, 0xd9961c, 0x7a4d06, 0xffffff}};
    const Look& look = looks[state - 1];
    paint::softShadow(cr, 1, 3, w - 2, h - 2, 12, 4, 0.5);
    cairo_new_path(cr);
    paint::roundedRect(cr, 0.75, 0.75, w - 1.5, h - 1.5, 12);
    paint::fillVertical(cr, 0, h, hex(look.top), hex(look.bottom));
    paint::source(cr, hex(look.rim));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_new_path(cr);
    // A pale sheen over the upper 42 percent of the face, laid before the digit so that it does
    // not dull it.
    paint::roundedRect(cr, 4, 3, w - 8, h * 0.42, 9);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.25);
    cairo_fill(cr);
    paint::TextStyle st;
    // A locked level has a smaller digit placed higher, at y 26 instead of 36, to leave room for
    // the padlock around y 64.
    st.size = state == 1 ? 30 : 42;
    st.fill = hex(look.digit);
    st.outline = 2.5;
    st.outlineColour = hex(look.rim);
    st.shadow = 2;
    paint::text(cr, fonts, st, std::to_string(level), w / 2, state == 1 ? 26 : 36, paint::Align::Centre);
    if (state == 1)
        padlock(cr, w / 2, 64);
    else if (state == 3)
        for (int s = 0; s < 3; ++s) {
            // The stars stand at x 19, 38 and 57, the middle one raised by 3.
            paint::starPath(cr, w / 2 + (s - 1) * 19, 69 - (s == 1 ? 3 : 0), 9);
            paint::source(cr, hex(0xffffff));
            cairo_fill_preserve(cr);
            paint::source(cr, hex(0x7a4d06));
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
        }
}

// The inner loop adds the frames in state order, which makes the frame number equal to the state.
// One FontSet serves all 27 faces.
void drawLevels(const std::string& dir) {
    FontSet fonts;
    for (int level = 1; level <= 9; ++level) {
        const std::string name = "Tournament" + std::to_string(level) + "Button";
        ClipBuilder clip(name, kLevelW, kLevelH);
        for (int state = 1; state <= 3; ++state) {
            cairo_t* cr = clip.newFrame(kLevelW + 12, kLevelH + 12, -6, -6);
            cairo_translate(cr, 6, 6);
            levelFace(cr, fonts, level, state);
        }
        clip.write(clipPath(dir, name));
    }
}

// Frames are numbered by the order of the calls that open them, so the steps below cannot be
// swapped.
void drawLevelMarker(const std::string& dir) {
    ClipBuilder clip("OkZumbel5Button", kLevelW, kLevelH);
    // 1: selected, a ring with a pointer under the button.
    cairo_t* cr = clip.newFrame(kLevelW + 20, kLevelH + 30, -10, -10);
    cairo_translate(cr, 10, 10);
    goldRing(cr, kLevelW, kLevelH, 12);
    cairo_new_path(cr);
    // This white line covers 0.5 to 3.5 pixels outside the button and meets the gold ring, whose
    // outer edge is at 0.5, without hiding it.
    paint::roundedRect(cr, -2, -2, kLevelW + 4, kLevelH + 4, 14);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_new_path(cr);
    // The pointer ends at kLevelH + 16, past the 10 pixel margin used on the other sides. That is
    // why this canvas is 30 taller than the button and not 20.
    cairo_move_to(cr, kLevelW / 2.0, kLevelH + 3);
    cairo_line_to(cr, kLevelW / 2.0 - 9, kLevelH + 16);
    cairo_line_to(cr, kLevelW / 2.0 + 9, kLevelH + 16);
    cairo_close_path(cr);
    paint::source(cr, hex(0xffd24a));
    cairo_fill(cr);
    // 2 and 3: not selected.
    clip.emptyFrame();
    // Both blank frames are needed to keep the refusal at number 4.
    clip.emptyFrame();
    // 4: the refusal, shaking and fading; its last cell shows nothing.
    constexpr int cells = 12;
    for (int i = 0; i < cells; ++i) {
        // Cells 0 to 8 swing by up to 5 pixels, starting 0, 4.0, -4.8, 1.6, and the last three
        // stand still. The swing goes into the cell's offset and not into the drawing, so the
        // picture keeps its margin and is not cut off.
        const double shake = (i < cells - 3 ? 5.0 : 0.0) * std::sin(i * 2.2);
        // Only the first pass opens a frame; the other eleven add their cells to it.
        cairo_t* c = i == 0 ? clip.newFrame(kLevelW + 20, kLevelH + 20, -10 + shake, -10)
                            : clip.addCell(kLevelW + 20, kLevelH + 20, -10 + shake, -10);
        cairo_translate(c, 10, 10);
        // Opacity is full for cells 0 to 7, then falls through 0.75, 0.5 and 0.25 to 0 in cell 11.
        const double alpha = i == cells - 1 ? 0.0 : std::min(1.0, (cells - 1 - i) / 4.0);
        cairo_new_path(c);
        paint::roundedRect(c, 1, 1, kLevelW - 2, kLevelH - 2, 12);
        cairo_set_source_rgba(c, 0.85, 0.08, 0.08, 0.28 * alpha);
        cairo_fill_preserve(c);
        cairo_set_source_rgba(c, 0.95, 0.15, 0.1, alpha);
        cairo_set_line_width(c, 3);
        cairo_stroke(c);
        // The stroke above has used up the border's path, so the cross starts afresh. Both bars go
        // into one path and one stroke, which keeps their crossing from turning denser than the
        // rest while they fade.
        cairo_move_to(c, 18, 20);
        cairo_line_to(c, kLevelW - 18, kLevelH - 20);
        cairo_move_to(c, kLevelW - 18, 20);
        cairo_line_to(c, 18, kLevelH - 20);
        cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
        cairo_set_source_rgba(c, 0.95, 0.12, 0.1, alpha);
        cairo_set_line_width(c, 8);
        cairo_stroke(c);
    }
    clip.write(clipPath(dir, "OkZumbel5Button"));
}

// Only builds the outline, 72 wide and 106 tall, running down the right side and back up the left;
// the caller decides how to paint it. drawCup uses it for both the solid cup and the dashed one.
void cupPath(cairo_t* cr, double cx, double top) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 36, top);
    cairo_line_to(cr, cx + 36, top);
    cairo_curve_to(cr, cx + 36, top + 50, cx + 20, top + 66, cx + 8, top + 70);
    cairo_line_to(cr, cx + 8, top + 86);
    cairo_line_to(cr, cx + 26, top + 96);
    cairo_line_to(cr, cx + 26, top + 106);
    cairo_line_to(cr, cx - 26, top + 106);
    cairo_line_to(cr, cx - 26, top + 96);
    cairo_line_to(cr, cx - 8, top + 86);
    cairo_line_to(cr, cx - 8, top + 70);
    cairo_curve_to(cr, cx - 20, top + 66, cx - 36, top + 50, cx - 36, top);
    cairo_close_path(cr);
}

void drawCup(const std::string& dir) {
    constexpr int w = 120, h = 150;
    ClipBuilder clip("AllTournamentsFinished", w, h);
    // false comes first so that the outline becomes frame 1 and the gold cup frame 2.
    for (const bool won : {false, true}) {
        cairo_t* cr = clip.newFrame(w + 8, h + 8, -4, -4);
        cairo_translate(cr, 4, 4);
        const double cx = w / 2.0, top = 24;
        // Handles.
        for (const double side : {-1.0, 1.0}) {
            cairo_new_path(cr);
            // The right handle is the right half of a circle, from -pi / 2 to pi / 2, and the left
            // handle the opposite half.
            cairo_arc(cr, cx + side * 38, top + 22, 14, side > 0 ? -M_PI / 2 : M_PI / 2,
                      side > 0 ? M_PI / 2 : 3 * M_PI / 2);
            cairo_set_source_rgba(cr, won ? 0.85 : 0.6, won ? 0.6 : 0.65, won ? 0.1 : 0.72, won ? 1 : 0.5);
            cairo_set_line_width(cr, 6);
            cairo_stroke(cr);
        }
        cupPath(cr, cx, top);
        if (won) {
            paint::fillVertical(cr, top, top + 106, hex(0xfff0a0), hex(0xc9861a));
            paint::source(cr, hex(0x6a3c00));
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            for (int s = 0; s < 3; ++s)
                paint::goldStar(cr, cx + (s - 1) * 40, s == 1 ? 10 : 18, s == 1 ? 11 : 8);
            cairo_new_path(cr);
            // The plinth starts one pixel above the foot of the cup, at top + 106, so no gap shows
            // between them.
            paint::roundedRect(cr, cx - 30, top + 105, 60, 14, 4);
            paint::source(cr, hex(0x5a3404));
            cairo_fill(cr);
            paint::TextStyle st;
            st.size = 26;
            st.fill = hex(0xffffff);
            st.outline = 2;
            st.outlineColour = hex(0x6a3c00);
            // Made only for the gold cup, as the outline carries no text.
            FontSet fonts;
            paint::text(cr, fonts, st, "9", cx, top + 34, paint::Align::Centre);
        } else {
            cairo_set_source_rgba(cr, 0.6, 0.65, 0.72, 0.18);
            cairo_fill_preserve(cr);
            cairo_set_source_rgba(cr, 0.75, 0.8, 0.88, 0.5);
            cairo_set_line_width(cr, 2);
            const double dash[] = {5, 4};
            cairo_set_dash(cr, dash, 2, 0);
            cairo_stroke(cr);
            // The dash pattern stays on the context until it is changed, so it is cleared for any
            // later stroke.
            cairo_set_dash(cr, nullptr, 0, 0);
        }
    }
    clip.write(clipPath(dir, "AllTournamentsFinished"));
}

void drawArms(const std::string& dir) {
    constexpr int w = 100, h = 124;
    ClipBuilder clip("GrbButton", w, h);
    cairo_t* cr = clip.newFrame(w + 10, h + 10, -5, -5);
    cairo_translate(cr, 5, 5);
    const double cx = w / 2.0;
    // A crown over the shield.
    cairo_new_path(cr);
    // The crown ends at y 30 and the shield's border begins at 32, half its width of 4 above the
    // path, which leaves a thin gap between them.
    cairo_move_to(cr, cx - 30, 30);
    cairo_line_to(cr, cx - 34, 6);
    cairo_line_to(cr, cx - 16, 18);
    cairo_line_to(cr, cx, 2);
    cairo_line_to(cr, cx + 16, 18);
    cairo_line_to(cr, cx + 34, 6);
    cairo_line_to(cr, cx + 30, 30);
    cairo_close_path(cr);
    paint::fillVertical(cr, 2, 30, hex(0xfff0a0), hex(0xd9961c));
    paint::source(cr, hex(0x6a3c00));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // The shield.
    cairo_new_path(cr);
    cairo_move_to(cr, 8, 34);
    cairo_line_to(cr, w - 8, 34);
    cairo_line_to(cr, w - 8, 74);
    cairo_curve_to(cr, w - 8, 100, cx + 16, 112, cx, h - 2);
    cairo_curve_to(cr, cx - 16, 112, 8, 100, 8, 74);
    cairo_close_path(cr);
    paint::fillVertical(cr, 34, h, hex(0xe0463a), hex(0x8a1410));
    paint::source(cr, hex(0xffd24a));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // A white cross with a small gold star in each quarter.
    cairo_new_path(cr);
    // The two bars overlap in one path. Both run the same way round, so cairo's default winding
    // rule fills the crossing as well; an even-odd rule would leave a hole there.
    cairo_rectangle(cr, cx - 6, 42, 12, 70);
    cairo_rectangle(cr, 16, 64, w - 32, 12);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_fill(cr);
    for (const double dx : {-1.0, 1.0})
        for (const double y : {53.0, 92.0})
            paint::goldStar(cr, cx + dx * 22, y, 6);
    clip.write(clipPath(dir, "GrbButton"));
}

// These objects are built when the program starts, before main, and each ties a name to its
// drawing function.
const Registrar medal("MedalField", drawMedal);
const Registrar tapArea("TapArea", drawTapArea);
// This name, like SettingsMarkers and TournamentLevels below, stands for a group: its function
// writes several clips, none of them called by the group's name.
const Registrar steps("StepButtons", drawSteps);
const Registrar settingsMarkers("SettingsMarkers", drawSettingsMarkers);
const Registrar levels("TournamentLevels", drawLevels);
const Registrar levelMarker("OkZumbel5Button", drawLevelMarker);
const Registrar cup("AllTournamentsFinished", drawCup);
const Registrar arms("GrbButton", drawArms);

} // namespace
} // namespace artgen
