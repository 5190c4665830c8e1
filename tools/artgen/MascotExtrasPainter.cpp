/*
 * Builds four clips of mascot extras: sideburns, neck and ear decorations, glasses, and facial
 * hair. Each public method adds an empty look as frame 1, then counts from frame 2 up to its own
 * constant and hands the frame number to a draw function as the look. Sideburns and decorations
 * pick their shapes directly from that number, while glasses and whiskers derive style and colour
 * from it by arithmetic, so the order of the enums and tables decides which picture a frame shows.
 * The draw functions place everything relative to MascotLayout or at fixed heights, and share one
 * cairo context, whose current path and fill rule carry over from step to step.
 */
#include "MascotExtrasPainter.h"

#include "MascotInk.h"
#include "MascotLayout.h"

#include <cmath>

namespace artgen {

using L = MascotLayout;
using paint::Rgb;

namespace {

// ---------------------------------------------------------------- sideburns

void drawSideburns(cairo_t* cr, int look) {
    // Every horizontal offset is multiplied by side, so positive offsets point away from the face
    // on both temples and one set of numbers draws a mirrored pair. The base x lies 10 units
    // inside the edge of the head, so the hair overlaps it.
    for (double side : {-1.0, 1.0}) {
        const double x = L::kHeadX + side * (L::kHeadRx - 10);
        cairo_new_path(cr);
        if (look == 3) { // clown curls
            // The five curls are gathered in one path and filled once, so they share a single
            // shading range. Odd curls sit 9 units further out than even ones, giving offsets of
            // 8, 17, 8, 17 and 8, while the centres step down from y 160 to 212.
            for (int i = 0; i < 5; ++i)
                MascotInk::ellipse(cr, x + side * (8 + (i % 2) * 9), 160 + i * 13, 12, 11);
            MascotInk::fillShaded(cr, paint::hex(0xf06a1c), 150, 230, 2.5);
            continue;
        }
        // Look 2 is a short tuft from y 150 to 188; other plain looks reach y 220. Look 7 has
        // length 0 and leaves both sides bare, matching the empty frame that sideburns() emits for
        // it without calling this function.
        const double len = look == 2 ? 38 : (look == 7 ? 0 : 70);
        if (len <= 0)
            continue;
        const double w = look == 6 ? 20 : 13;
        // The outline starts just inside the base x, bulges outwards on the way down and returns
        // along the inner side to its starting point. Most heights scale with len, so the short
        // and long versions keep a similar shape.
        cairo_move_to(cr, x - side * 2, 150);
        cairo_line_to(cr, x + side * w * 0.6, 150);
        cairo_curve_to(cr, x + side * w, 150 + len * 0.5, x + side * w * 0.4, 150 + len, x - side * 4,
                       150 + len);
        cairo_curve_to(cr, x - side * w * 0.5, 150 + len * 0.7, x - side * w * 0.6, 170, x - side * 2, 150);
        cairo_close_path(cr);
        const Rgb hair =
            look == 5 ? MascotInk::hair(1) : (look == 6 ? MascotInk::hair(4) : MascotInk::hair(0));
        MascotInk::fillShaded(cr, hair, 150, 150 + len, 2.5);
    }
}

// ---------------------------------------------------------------- decorations

void drawDecoration(cairo_t* cr, int look) {
    // Neckwear hangs from this lowest point of the head, while ear items are placed from the head
    // centre. Changing the head's size therefore moves both groups along with it.
    const double chin = L::kHeadY + L::kHeadRy;
    switch (look) {
    case 3: // gold hoop earrings
        for (double side : {-1.0, 1.0}) {
            cairo_new_path(cr);
            cairo_arc(cr, L::kHeadX + side * (L::kHeadRx + 1), L::kHeadY + 38, 9, 0, 2 * M_PI);
            // The ring is stroked twice along one path: 5.5 wide in ink, then 3 wide in gold. That
            // leaves an ink edge of 1.25 on either side of the gold, and the first stroke has to
            // preserve the path for the second.
            cairo_set_line_width(cr, 5.5);
            paint::source(cr, MascotInk::ink());
            cairo_stroke_preserve(cr);
            cairo_set_line_width(cr, 3);
            paint::source(cr, paint::hex(0xf0c030));
            cairo_stroke(cr);
        }
        break;
    case 4: // a pencil tucked behind the ear
        // The pencil is drawn upright around its own origin and then tilted by 0.5 radians, about
        // 29 degrees, with the rubber end leaning away from the head. Its shading ranges are
        // therefore in local coordinates, and the restore keeps the tilt from affecting later
        // drawing.
        cairo_save(cr);
        cairo_translate(cr, L::kHeadX + L::kHeadRx + 4, L::kHeadY - 8);
        cairo_rotate(cr, 0.5);
        cairo_rectangle(cr, -4, -30, 8, 52);
        MascotInk::fillShaded(cr, paint::hex(0xf3c83a), -30, 22, 2);
        cairo_move_to(cr, -4, 22);
        cairo_line_to(cr, 0, 32);
        cairo_line_to(cr, 4, 22);
        cairo_close_path(cr);
        paint::source(cr, paint::hex(0xf2d9b0));
        cairo_fill_preserve(cr);
        MascotInk::outline(cr, 2);
        cairo_rectangle(cr, -4, -36, 8, 7);
        MascotInk::fillShaded(cr, paint::hex(0xe8788a), -36, -29, 2);
        cairo_restore(cr);
        break;
    case 5: // clown ruff collar
        // Nine overlapping puffs run from 64 left of centre to 64 right of it. The middle one, i =
        // 4, is centred at chin + 8 and each step outwards rises by 2, so the end puffs sit at
        // chin + 0 and the collar follows the jaw.
        for (int i = 0; i < 9; ++i) {
            const double x = L::kHeadX - 64 + i * 16;
            MascotInk::ellipse(cr, x, chin + 8 - std::abs(i - 4) * 2, 12, 10);
            MascotInk::fillShaded(cr, i % 2 == 0 ? paint::hex(0xffffff) : paint::hex(0xf0c8e8), chin - 2,
                                  chin + 18, 2.2);
        }
        break;
    case 6: { // red cowboy neckerchief
        cairo_new_path(cr);
        cairo_move_to(cr, L::kHeadX - 60, chin - 14);
        cairo_curve_to(cr, L::kHeadX - 20, chin + 4, L::kHeadX + 20, chin + 4, L::kHeadX + 60, chin - 14);
        cairo_line_to(cr, L::kHeadX + 10, chin + 34);
        cairo_line_to(cr, L::kHeadX, chin + 40);
        cairo_line_to(cr, L::kHeadX - 10, chin + 34);
        cairo_close_path(cr);
        MascotInk::fillShaded(cr, paint::hex(0xc8282c), chin - 14, chin + 40, 2.5);
        // Six dots span 30 units either side of centre, alternating between chin + 2 and chin + 10
        // to make a zigzag. They come after the cloth, which would otherwise cover them.
        for (int i = 0; i < 6; ++i) {
            MascotInk::ellipse(cr, L::kHeadX - 30 + i * 12, chin + 2 + (i % 2) * 8, 2, 2);
            paint::source(cr, Rgb{1, 1, 1});
            cairo_fill(cr);
        }
        break;
    }
    case 7: { // bow tie
        const double y = chin + 10;
        cairo_new_path(cr);
        cairo_move_to(cr, L::kHeadX, y);
        cairo_line_to(cr, L::kHeadX - 28, y - 14);
        cairo_line_to(cr, L::kHeadX - 28, y + 14);
        cairo_close_path(cr);
        cairo_move_to(cr, L::kHeadX, y);
        cairo_line_to(cr, L::kHeadX + 28, y - 14);
        cairo_line_to(cr, L::kHeadX + 28, y + 14);
        cairo_close_path(cr);
        MascotInk::fillShaded(cr, paint::hex(0xd02e3a), y - 14, y + 14, 2.5);
        // The knot goes on last to hide the point where the two wings meet.
        MascotInk::ellipse(cr, L::kHeadX, y, 7, 8);
        MascotInk::fillShaded(cr, paint::hex(0xa01e2a), y - 8, y + 8, 2.5);
        break;
    }
    case 8: // a flower behind the ear
        // Six petals sit 60 degrees apart on a circle of radius 10. Each has radius 8, so the
        // flower reaches 18 from its centre, which is the shading range used for all petals; the
        // yellow heart then covers their inner ends.
        for (int i = 0; i < 6; ++i) {
            const double a = i * M_PI / 3;
            MascotInk::ellipse(cr, L::kHeadX - L::kHeadRx + 2 + 10 * std::cos(a),
                               L::kHeadY - 30 + 10 * std::sin(a), 8, 8);
            MascotInk::fillShaded(cr, paint::hex(0xf06aa0), L::kHeadY - 48, L::kHeadY - 12, 2);
        }
        MascotInk::ellipse(cr, L::kHeadX - L::kHeadRx + 2, L::kHeadY - 30, 6, 6);
        MascotInk::fillShaded(cr, paint::hex(0xf6d23a), L::kHeadY - 36, L::kHeadY - 24, 2);
        break;
    case 9: // a gold medal on a ribbon
        cairo_new_path(cr);
        cairo_move_to(cr, L::kHeadX - 22, chin - 8);
        cairo_line_to(cr, L::kHeadX - 4, chin + 22);
        cairo_line_to(cr, L::kHeadX + 4, chin + 22);
        cairo_line_to(cr, L::kHeadX + 22, chin - 8);
        cairo_line_to(cr, L::kHeadX + 10, chin - 8);
        cairo_line_to(cr, L::kHeadX, chin + 10);
        cairo_line_to(cr, L::kHeadX - 10, chin - 8);
        cairo_close_path(cr);
        MascotInk::fillShaded(cr, paint::hex(0x2f6fd8), chin - 8, chin + 22, 2);
        // The disc starts at chin + 18, above the ribbon's lower edge at chin + 22, so painting it
        // second makes the ribbon appear to run behind the medal.
        MascotInk::ellipse(cr, L::kHeadX, chin + 32, 14, 14);
        MascotInk::fillShaded(cr, paint::hex(0xf0c030), chin + 18, chin + 46, 2.5);
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------- glasses

enum GlassStyle {
    // The order here is free, because glassLook() names styles explicitly and through its own
    // table rather than by converting a number.
    Round,
    Square,
    Oval,
    Aviator,
    CatEye,
    Star,
    Heart,
    Monocle,
    Wrap,
    Goggles,
    ThreeD,
    HalfMoon,
    Nerd,
    Patch
};

// Not every style uses all fields. Patch ignores the colour and the lens, ThreeD has fixed lens
// tints and white rims but keeps the frame colour on its temples, and Monocle replaces the frame
// colour with gold except when tinting its lens.
struct GlassLook {
    GlassStyle style;
    int frameColour; // MascotInk::colour index
    int lens;        // 0 clear, 1 dark, 2 tinted
};

// Maps a frame to a pair of glasses; the listed frames have fixed looks and the others follow a
// formula. The frame must be at least 3, since a smaller one gives a negative table index;
// drawGlasses() returns earlier for those. Patch is missing from the table, so only frame 37
// produces it.
GlassLook glassLook(int frame) {
    switch (frame) {
    case 5:
        return {Aviator, 3, 2};
    case 6:
        return {Aviator, 11, 1};
    case 21:
        return {Goggles, 5, 0};
    case 23:
        return {Star, 9, 2};
    case 28:
        return {Nerd, 6, 0};
    case 34:
        return {Round, 0, 0};
    case 37:
        return {Patch, 6, 1};
    case 38:
        return {Wrap, 6, 1};
    default:
        break;
    }
    static constexpr GlassStyle kStyles[] = {Round,    Square, Oval, CatEye,  Heart, Monocle, ThreeD,
                                             HalfMoon, Nerd,   Star, Aviator, Wrap,  Goggles};
    // The three values cycle at different rates to vary the combinations. For frame 20, k is 17,
    // so the style is entry 4, Heart, the colour is (85 + 1) % 12 = 2 and the lens is 5 % 3 = 2,
    // tinted. The 13 must match the length of kStyles.
    const int k = frame - 3;
    return {kStyles[k % 13], (k * 5 + 1) % 12, (k / 3) % 3};
}

// Replaces the current path with the outline of one lens and paints nothing, so the caller can
// fill and stroke the same shape. Only CatEye reads side, which turns its raised corner away from
// the nose; the default circle serves Round, Monocle and ThreeD.
void lensPath(cairo_t* cr, GlassStyle st, double cx, double cy, double side) {
    cairo_new_path(cr);
    switch (st) {
    case Square:
        paint::roundedRect(cr, cx - 21, cy - 17, 42, 34, 5);
        break;
    case Oval:
        MascotInk::ellipse(cr, cx, cy, 24, 17);
        break;
    case Aviator:
        cairo_move_to(cr, cx - 22, cy - 14);
        cairo_line_to(cr, cx + 22, cy - 14);
        cairo_curve_to(cr, cx + 24, cy + 8, cx + 10, cy + 22, cx, cy + 20);
        cairo_curve_to(cr, cx - 14, cy + 18, cx - 24, cy + 4, cx - 22, cy - 14);
        cairo_close_path(cr);
        break;
    case CatEye:
        cairo_move_to(cr, cx - side * 20, cy - 8);
        cairo_curve_to(cr, cx - side * 4, cy - 16, cx + side * 16, cy - 22, cx + side * 28, cy - 20);
        cairo_curve_to(cr, cx + side * 24, cy + 4, cx + side * 8, cy + 18, cx - side * 6, cy + 16);
        cairo_curve_to(cr, cx - side * 20, cy + 12, cx - side * 24, cy, cx - side * 20, cy - 8);
        cairo_close_path(cr);
        break;
    case Star: {
        // Ten corners 36 degrees apart alternate between radius 27 and 13, starting with a point
        // straight up at cy - 25. Shifting the centre down by 2 applies to all corners.
        for (int i = 0; i < 10; ++i) {
            const double a = -M_PI / 2 + i * M_PI / 5;
            const double r = i % 2 == 0 ? 27 : 13;
            if (i == 0)
                cairo_move_to(cr, cx + r * std::cos(a), cy + 2 + r * std::sin(a));
            else
                cairo_line_to(cr, cx + r * std::cos(a), cy + 2 + r * std::sin(a));
        }
        cairo_close_path(cr);
        break;
    }
    case Heart:
        cairo_move_to(cr, cx, cy + 20);
        cairo_curve_to(cr, cx - 34, cy, cx - 18, cy - 28, cx, cy - 10);
        cairo_curve_to(cr, cx + 18, cy - 28, cx + 34, cy, cx, cy + 20);
        cairo_close_path(cr);
        break;
    case HalfMoon:
        cairo_move_to(cr, cx - 21, cy + 2);
        cairo_line_to(cr, cx + 21, cy + 2);
        cairo_curve_to(cr, cx + 21, cy + 24, cx - 21, cy + 24, cx - 21, cy + 2);
        cairo_close_path(cr);
        break;
    case Goggles:
        MascotInk::ellipse(cr, cx, cy, 25, 22);
        break;
    case Nerd:
        paint::roundedRect(cr, cx - 23, cy - 18, 46, 36, 10);
        break;
    default:
        MascotInk::ellipse(cr, cx, cy, 22, 22);
        break;
    }
}

void drawGlasses(cairo_t* cr, int look) {
    if (look <= 2)
        return;
    const GlassLook g = glassLook(look);
    const Rgb rim = MascotInk::colour(g.frameColour);
    const double cy = L::kEyeY;
    // Patch and Wrap are single pieces, so they are drawn completely here and return before the
    // temples, bridge and paired lenses. The patch follows its strap so that it covers the strap
    // over the eye.
    if (g.style == Patch) {
        cairo_move_to(cr, L::kHeadX - L::kHeadRx + 4, cy - 34);
        cairo_line_to(cr, L::kHeadX + L::kHeadRx - 6, cy + 10);
        MascotInk::outline(cr, 4);
        MascotInk::ellipse(cr, L::kRightEye, cy, 22, 20);
        MascotInk::fillShaded(cr, paint::hex(0x1f1f24), cy - 20, cy + 20, 2.5);
        return;
    }
    if (g.style == Wrap) {
        cairo_new_path(cr);
        cairo_move_to(cr, L::kHeadX - 62, cy - 16);
        cairo_line_to(cr, L::kHeadX + 62, cy - 16);
        cairo_curve_to(cr, L::kHeadX + 60, cy + 14, L::kHeadX + 40, cy + 20, L::kHeadX + 10, cy + 12);
        cairo_line_to(cr, L::kHeadX, cy + 4);
        cairo_line_to(cr, L::kHeadX - 10, cy + 12);
        cairo_curve_to(cr, L::kHeadX - 40, cy + 20, L::kHeadX - 60, cy + 14, L::kHeadX - 62, cy - 16);
        cairo_close_path(cr);
        // Only the dark lens has its own colours here. Clear and tinted wraps look alike, both
        // shaded from a lighter to a darker version of the frame colour, and neither lets the eyes
        // show through as the other lenses do.
        if (g.lens == 1)
            paint::fillVertical(cr, cy - 16, cy + 20, paint::hex(0x40444c), paint::hex(0x101014));
        else
            paint::fillVertical(cr, cy - 16, cy + 20, paint::lighten(rim, 0.3), paint::darken(rim, 0.35));
        MascotInk::outline(cr, 3);
        cairo_move_to(cr, L::kHeadX - 44, cy - 8);
        cairo_line_to(cr, L::kHeadX - 30, cy - 8);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        return;
    }
    const bool both = g.style != Monocle;
    // Temples and bridge first, lenses over them.
    cairo_move_to(cr, L::kLeftEye - 22, cy - 4);
    cairo_line_to(cr, L::kHeadX - L::kHeadRx + 2, cy - 8);
    cairo_move_to(cr, L::kRightEye + 22, cy - 4);
    cairo_line_to(cr, L::kHeadX + L::kHeadRx - 2, cy - 8);
    if (both) {
        cairo_move_to(cr, L::kLeftEye + 14, cy - 6);
        cairo_curve_to(cr, L::kHeadX - 6, cy - 12, L::kHeadX + 6, cy - 12, L::kRightEye - 14, cy - 6);
    }
    // A monocle has no temples, so the new path throws away the two lines laid out above and puts
    // a hanging cord in their place. This has to happen before the stroke below.
    if (g.style == Monocle) {
        cairo_new_path(cr);
        cairo_move_to(cr, L::kRightEye + 10, cy + 20);
        cairo_curve_to(cr, L::kRightEye + 20, cy + 50, L::kRightEye + 40, cy + 60, L::kRightEye + 44,
                       cy + 80);
    }
    cairo_set_line_width(cr, g.style == Nerd ? 6 : 4);
    paint::source(cr, g.style == Monocle ? paint::hex(0xc9a030) : rim);
    cairo_stroke(cr);
    for (double side : {-1.0, 1.0}) {
        if (!both && side < 0)
            continue;
        const double cx = side < 0 ? L::kLeftEye : L::kRightEye;
        lensPath(cr, g.style, cx, cy, side);
        // The alpha values decide how much of the eye remains visible: 0.88 nearly hides it, 0.45
        // colours it and 0.22 only adds a faint blue. ThreeD is tested first because its red left
        // and blue right lenses override the lens setting.
        if (g.style == ThreeD)
            cairo_set_source_rgba(cr, side < 0 ? 0.9 : 0.1, 0.15, side < 0 ? 0.15 : 0.9, 0.45);
        else if (g.lens == 1)
            cairo_set_source_rgba(cr, 0.08, 0.08, 0.1, 0.88);
        else if (g.lens == 2)
            cairo_set_source_rgba(cr, rim.r, rim.g, rim.b, 0.45);
        else
            cairo_set_source_rgba(cr, 0.75, 0.88, 1.0, 0.22);
        // One path serves three passes, so the first two must preserve it. The ink stroke is wider
        // than the rim stroke on top, which leaves a dark edge of 1 on both sides of the rim, or
        // 1.25 for Nerd.
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, g.style == Nerd ? 7 : 4.5);
        paint::source(cr, MascotInk::ink());
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, g.style == Nerd ? 4.5 : 2.5);
        paint::source(cr,
                      g.style == ThreeD ? Rgb{1, 1, 1} : (g.style == Monocle ? paint::hex(0xe0b840) : rim));
        cairo_stroke(cr);
        // A glint.
        cairo_move_to(cr, cx - 12, cy - 6);
        cairo_line_to(cr, cx - 6, cy - 12);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.75);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
}

// ---------------------------------------------------------------- whiskers

enum WhiskerStyle {
    // The order matters: drawWhiskers() converts a number from 0 to 15 straight into this enum.
    // Inserting, removing or moving an entry changes the pictures of existing frames and the
    // divisor 16 used there.
    Pencil,
    Chevron,
    Walrus,
    Toothbrush,
    Imperial,
    Handlebar,
    Horseshoe,
    FuManchu,
    Goatee,
    FullBeard,
    ChinStrap,
    SoulPatch,
    Stubble,
    Dali,
    English,
    MoustacheGoatee
};

// Draws a moustache centred on the head around y 238. Except for Pencil, each case only lays out
// an outline and leaves painting to the shared fill at the end. A style without a case of its own
// becomes a chevron, so the caller must keep out styles that have no moustache.
void moustache(cairo_t* cr, WhiskerStyle st, Rgb hair) {
    const double x = L::kHeadX, y = 238;
    cairo_new_path(cr);
    switch (st) {
    case Pencil:
        cairo_move_to(cr, x - 24, y + 2);
        cairo_curve_to(cr, x - 10, y - 4, x + 10, y - 4, x + 24, y + 2);
        cairo_set_line_width(cr, 5);
        paint::source(cr, MascotInk::ink());
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 3);
        paint::source(cr, hair);
        cairo_stroke(cr);
        // Pencil is an open line that has already been stroked, so it must skip the fill.
        return;
    case Toothbrush:
        paint::roundedRect(cr, x - 10, y - 6, 20, 11, 3);
        break;
    case Walrus:
        cairo_move_to(cr, x, y - 8);
        cairo_curve_to(cr, x + 26, y - 12, x + 36, y + 10, x + 30, y + 18);
        cairo_curve_to(cr, x + 14, y + 10, x + 4, y + 8, x, y + 8);
        cairo_curve_to(cr, x - 4, y + 8, x - 14, y + 10, x - 30, y + 18);
        cairo_curve_to(cr, x - 36, y + 10, x - 26, y - 12, x, y - 8);
        break;
    case Handlebar:
    case Dali: {
        // A negative offset points up: Dali tips end at y 220, Handlebar tips at y 230. The two
        // styles share the rest of the curve.
        const double tip = st == Dali ? -18 : -8;
        cairo_move_to(cr, x, y - 4);
        cairo_curve_to(cr, x + 14, y - 10, x + 28, y + 4, x + 40, y + tip);
        cairo_curve_to(cr, x + 44, y + tip + 8, x + 30, y + 12, x, y + 5);
        cairo_curve_to(cr, x - 30, y + 12, x - 44, y + tip + 8, x - 40, y + tip);
        cairo_curve_to(cr, x - 28, y + 4, x - 14, y - 10, x, y - 4);
        break;
    }
    case FuManchu:
    case Horseshoe: {
        // The legs end at y 286 for FuManchu and y 278 for Horseshoe; nothing else differs between
        // them.
        const double drop = st == FuManchu ? 48 : 40;
        cairo_move_to(cr, x, y - 6);
        cairo_curve_to(cr, x + 20, y - 8, x + 30, y, x + 30, y + 6);
        cairo_line_to(cr, x + 32, y + drop);
        cairo_line_to(cr, x + 24, y + drop);
        cairo_line_to(cr, x + 22, y + 8);
        cairo_curve_to(cr, x + 10, y + 4, x - 10, y + 4, x - 22, y + 8);
        cairo_line_to(cr, x - 24, y + drop);
        cairo_line_to(cr, x - 32, y + drop);
        cairo_line_to(cr, x - 30, y + 6);
        cairo_curve_to(cr, x - 30, y, x - 20, y - 8, x, y - 6);
        break;
    }
    case English:
        cairo_move_to(cr, x, y - 4);
        cairo_line_to(cr, x + 44, y - 2);
        cairo_line_to(cr, x + 4, y + 7);
        cairo_line_to(cr, x - 4, y + 7);
        cairo_line_to(cr, x - 44, y - 2);
        cairo_close_path(cr);
        break;
    case Imperial:
        cairo_move_to(cr, x, y - 5);
        cairo_curve_to(cr, x + 18, y - 10, x + 30, y - 16, x + 36, y - 26);
        cairo_curve_to(cr, x + 36, y - 10, x + 22, y + 8, x, y + 6);
        cairo_curve_to(cr, x - 22, y + 8, x - 36, y - 10, x - 36, y - 26);
        cairo_curve_to(cr, x - 30, y - 16, x - 18, y - 10, x, y - 5);
        break;
    default: // chevron and the moustache of a moustache with goatee
        cairo_move_to(cr, x, y - 8);
        cairo_curve_to(cr, x + 20, y - 10, x + 30, y, x + 30, y + 8);
        cairo_curve_to(cr, x + 16, y + 6, x + 6, y + 6, x, y + 5);
        cairo_curve_to(cr, x - 6, y + 6, x - 16, y + 6, x - 30, y + 8);
        cairo_curve_to(cr, x - 30, y, x - 20, y - 10, x, y - 8);
        break;
    }
    MascotInk::fillShaded(cr, hair, y - 10, y + 14, 2.5);
}

// Draws the hair below the mouth. Small chin tufts and stubble return early, and whatever remains
// is drawn as a band along the jaw, so a style without a beard must not be passed in.
void beard(cairo_t* cr, WhiskerStyle st, Rgb hair) {
    const double x = L::kHeadX, chin = L::kHeadY + L::kHeadRy;
    cairo_new_path(cr);
    if (st == Goatee || st == MoustacheGoatee || st == SoulPatch) {
        const double w = st == SoulPatch ? 6 : 15;
        const double top = st == SoulPatch ? 272 : 274;
        cairo_move_to(cr, x - w, top);
        // Both control points lie at chin + 10, but a curve of this kind only gets three quarters
        // of the way towards them, so the tuft ends above that height.
        cairo_curve_to(cr, x - w, chin + 10, x + w, chin + 10, x + w, top);
        cairo_curve_to(cr, x + w * 0.5, top - 3, x - w * 0.5, top - 3, x - w, top);
        cairo_close_path(cr);
        MascotInk::fillShaded(cr, hair, top, chin + 8, 2.5);
        return;
    }
    if (st == Stubble) {
        // The dots look random but are the same on every run. As 37 and 140 share no factor, each
        // of the 140 angles occurs once, between 0.12 and 0.88 of a half turn across the lower
        // face. The radius factor ranges from 0.78 to about 0.97; for i = 1 it is 0.78 + 0.2 * 2 /
        // 17, about 0.80.
        for (int i = 0; i < 140; ++i) {
            const double a = M_PI * (0.12 + 0.76 * ((i * 37) % 140) / 140.0);
            const double r = 0.78 + 0.2 * ((i * 53) % 17) / 17.0;
            const double px = x + std::cos(a) * L::kHeadRx * r;
            const double py = L::kHeadY + 10 + std::sin(a) * (L::kHeadRy - 10) * r;
            // Keeps an oval around the mouth free of dots. The factor 1.4 flattens it to 40 units
            // either side and about 28.6 above and below y 258.
            if (std::hypot(px - x, (py - 258) * 1.4) < 40)
                continue;
            MascotInk::ellipse(cr, px, py, 1.1, 1.1);
        }
        // All dots are filled as one path, so the transparent colour does not build up where dots
        // overlap. Taking 60 percent of the hair colour makes them darker than a beard of the same
        // shade.
        cairo_set_source_rgba(cr, hair.r * 0.6, hair.g * 0.6, hair.b * 0.6, 0.7);
        cairo_fill(cr);
        return;
    }
    // Full beard and chin strap: a band along the jaw, leaving the mouth free.
    const double inner = st == ChinStrap ? 0.86 : 0.5;
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_move_to(cr, x - L::kHeadRx + 2, L::kHeadY + 10);
    cairo_curve_to(cr, x - L::kHeadRx, chin + 10, x - 30, chin + 30, x, chin + 28);
    cairo_curve_to(cr, x + 30, chin + 30, x + L::kHeadRx, chin + 10, x + L::kHeadRx - 2, L::kHeadY + 10);
    // This is the inner edge, running back from right to left. A smaller inner value pulls its
    // sides towards the face and widens the hair on the cheeks. On the centre line the edge lies
    // at chin - 2.36 for 0.86 and at chin + 7 for 0.5.
    cairo_curve_to(cr, x + L::kHeadRx * inner + 10, L::kHeadY + 40, x + 30, chin - 8 + (1 - inner) * 30, x,
                   chin - 6 + (1 - inner) * 26);
    cairo_curve_to(cr, x - 30, chin - 8 + (1 - inner) * 30, x - L::kHeadRx * inner - 10, L::kHeadY + 40,
                   x - L::kHeadRx + 2, L::kHeadY + 10);
    cairo_close_path(cr);
    if (st == FullBeard)
        MascotInk::ellipse(cr, x, 256, 30, 18); // the mouth stays visible
    MascotInk::fillShaded(cr, hair, L::kHeadY, chin + 28, 2.5);
    // The fill rule stays set on the context, so it is put back to cairo's default before the
    // moustache that may follow is filled.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

// Splits the look into a style and a hair colour, each colour covering 16 looks in a row. For look
// 40, k is 37, giving style 5, Handlebar, and kHairs[2]. Looks 0 to 2 draw nothing.
void drawWhiskers(cairo_t* cr, int look) {
    if (look <= 2)
        return;
    const int k = look - 3;
    // Looks from 83 on share one white beard. The early return also protects the table below,
    // which has five entries and would be read past its end from k = 80.
    if (k >= 80) { // a snowy full beard with moustache
        beard(cr, FullBeard, Rgb{0.97, 0.97, 0.97});
        moustache(cr, Walrus, Rgb{0.97, 0.97, 0.97});
        return;
    }
    const auto st = static_cast<WhiskerStyle>(k % 16);
    static constexpr int kHairs[] = {1, 0, 2, 3, 4};
    const Rgb hair = MascotInk::hair(kHairs[k / 16]);
    const bool hasBeard = st == Goatee || st == FullBeard || st == ChinStrap || st == SoulPatch ||
                          st == Stubble || st == MoustacheGoatee;
    // The beard goes first so that the moustache lies over its upper edge. FullBeard and
    // MoustacheGoatee pass both tests and get both parts; the other styles get just one.
    if (hasBeard)
        beard(cr, st, hair);
    const bool hasMoustache = !(st == Goatee || st == ChinStrap || st == SoulPatch || st == Stubble);
    if (hasMoustache)
        moustache(cr, st == FullBeard ? Chevron : st, hair);
}

} // namespace

void MascotExtrasPainter::sideburns(ClipBuilder& b) {
    // This call supplies frame 1, which is why the loop starts at 2 and the clip ends up with
    // kSideburns looks. An empty look still has to be added for a blank frame, or every later look
    // would move down by one number.
    MascotInk::emptyLook(b);
    for (int f = 2; f <= kSideburns; ++f) {
        if (f == 7)
            MascotInk::emptyLook(b); // clean-shaven temples
        else
            MascotInk::cropped(b, true, 165, 140, 210, 100, [&](cairo_t* cr) { drawSideburns(cr, f); });
    }
}

void MascotExtrasPainter::decorations(ClipBuilder& b) {
    MascotInk::emptyLook(b);
    for (int f = 2; f <= kDecorations; ++f) {
        // Frame 2 is blank like frame 1, so the first drawn decoration is look 3. A number without
        // a case in drawDecoration() still takes up a frame but paints nothing.
        if (f == 2)
            MascotInk::emptyLook(b);
        else
            MascotInk::cropped(b, true, 160, 150, 220, 200, [&](cairo_t* cr) { drawDecoration(cr, f); });
    }
}

void MascotExtrasPainter::glasses(ClipBuilder& b) {
    MascotInk::emptyLook(b);
    for (int f = 2; f <= kGlasses; ++f) {
        if (f == 2)
            MascotInk::emptyLook(b);
        else
            MascotInk::cropped(b, true, 180, 145, 180, 140, [&](cairo_t* cr) { drawGlasses(cr, f); });
    }
}

void MascotExtrasPainter::whiskers(ClipBuilder& b) {
    MascotInk::emptyLook(b);
    for (int f = 2; f <= kWhiskers; ++f) {
        if (f == 2)
            MascotInk::emptyLook(b);
        else
            MascotInk::cropped(b, true, 180, 210, 180, 120, [&](cairo_t* cr) { drawWhiskers(cr, f); });
    }
}

} // namespace artgen
