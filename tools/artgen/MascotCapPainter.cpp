/*
 * Draws the mascot's headwear and hair as one clip, with a look per frame. caps() adds a bare
 * first frame and then goes through the frame numbers; for each it asks capLook() for a shape and
 * two colours, and drawCap() paints that shape from back to front with a few helpers for domes,
 * cones, brims, bands and balls. All of them work in the head's own coordinates around its centre
 * line, with y growing downwards. The frame number is the one link between the steps, so the looks
 * must keep their places. Helpers that only build a path must be followed by a fill or stroke
 * before the next shape.
 */
#include "MascotCapPainter.h"

#include "MascotInk.h"
#include "MascotLayout.h"

#include <cmath>

namespace artgen {

using L = MascotLayout;
using paint::Rgb;

namespace {

// The shapes drawCap() knows. The values are used by name alone, so their order is free, but a new
// one needs its own case in drawCap(), which has no default and would draw nothing.
enum Kind {
    Baseball,
    Backwards,
    Beanie,
    TopHat,
    Bowler,
    Fedora,
    Beret,
    Crown,
    Tiara,
    Headdress,
    Peaked,
    Viking,
    Santa,
    Nightcap,
    Wizard,
    Witch,
    Party,
    Jester,
    Tricorn,
    Bandana,
    Sailor,
    Fez,
    Straw,
    Sombrero,
    Cowboy,
    Helmet,
    Graduation,
    Afro,
    Pompadour,
    Mohawk,
    Spiky,
    Curly,
    LongHair,
    Bun,
    Pigtails,
    Bunny,
    Cat,
    Horns,
    Antenna,
    Halo,
    Headphones,
    Earmuffs,
    Turban,
    Flowers,
    Propeller,
    Chef
};

// One shape in two colours. What trim paints depends on the shape: a hat's ribbon, an ear's
// inside, the band of the earmuffs. Several shapes ignore it, among them Mohawk, Spiky, LongHair
// and Flowers.
struct CapLook {
    Kind kind;
    Rgb main;
    Rgb trim;
};

Rgb c(unsigned v) {
    return paint::hex(v);
}

// Maps a frame number to its look. Numbers start at 2 because frame 1 is the bare head. One shape
// can serve many frames in other colours, as the top hat does in 7, 28 and 57. Inserting a case in
// the middle would shift the looks after it to other frames.
CapLook capLook(int frame) {
    switch (frame) {
    case 2:
        return {Baseball, c(0xd83a34), c(0xffffff)};
    case 3:
        return {Baseball, c(0x2f6fd8), c(0xf2c230)};
    case 4:
        return {Baseball, c(0x2e9e4f), c(0xffffff)};
    case 5:
        return {Beanie, c(0xd83a34), c(0xffffff)};
    case 6:
        return {Beanie, c(0x2f6fd8), c(0xf2c230)};
    case 7:
        return {TopHat, c(0x26262c), c(0xd83a34)};
    case 8:
        return {Beret, c(0xc8283a), c(0x26262c)};
    case 9:
        return {Crown, c(0xf0c030), c(0xd83a34)};
    case 10:
        return {Propeller, c(0x2f6fd8), c(0xf2c230)};
    case 11:
        return {Chef, c(0xffffff), c(0xdddddd)};
    case 12:
        return {Headdress, c(0xc8282c), c(0xf2c230)};
    case 13:
        return {Peaked, c(0x4f6b3a), c(0xf0c030)};
    case 14:
        return {Peaked, c(0x22325a), c(0xd0d8e0)};
    case 15:
        return {Viking, c(0x9aa4ae), c(0xf2ead8)};
    case 16:
        return {Santa, c(0xd42a2a), c(0xffffff)};
    case 17:
        return {Witch, c(0x3a2450), c(0x7ac043)};
    case 18:
        return {Tricorn, c(0x1f1f24), c(0xf0c030)};
    case 19:
        return {Backwards, c(0xf08a24), c(0x26262c)};
    case 20:
        return {Fez, c(0xc41e2e), c(0x1f1f24)};
    case 21:
        return {Straw, c(0xe8c66a), c(0xc0392b)};
    case 22:
        return {Sailor, c(0xffffff), c(0x22325a)};
    case 23:
        return {Jester, c(0x8e44ad), c(0xf2c230)};
    case 24:
        return {Sombrero, c(0xd9a441), c(0xd83a34)};
    case 25:
        // For this frame drawCap() takes the puffs' colours from the ink palette, so the main
        // colour shows in the front puff alone and the trim is not used.
        return {Afro, c(0xff4f8a), c(0x3ac0f0)}; // the clown's rainbow wig
    case 26:
        return {Cowboy, c(0x8a5a2e), c(0x3a2616)};
    case 27:
        return {Party, c(0x2f6fd8), c(0xf2c230)};
    case 28:
        return {TopHat, c(0x1f1f24), c(0x2e9e4f)};
    case 29:
        return {Bunny, c(0xf4f4f4), c(0xf4a8c0)};
    case 30:
        return {Cat, c(0x3a3a3a), c(0xf4a8c0)};
    case 31:
        return {Halo, c(0xf6d86a), c(0xffffff)};
    case 32:
        return {Helmet, c(0xd8282c), c(0xf2c230)};
    case 33:
        return {Bowler, c(0x1f1f24), c(0x7a5230)};
    case 34:
        return {Wizard, c(0x2a3c9a), c(0xf2d24a)};
    case 35:
        return {Headphones, c(0x26262c), c(0xd83a34)};
    case 36:
        return {Horns, c(0xd8282c), c(0x7a1010)};
    case 37:
        return {Antenna, c(0x7ac043), c(0xf2c230)};
    case 38:
        return {Earmuffs, c(0xe45a9a), c(0xffffff)};
    case 39:
        return {Turban, c(0xf2f2f2), c(0x2e9e4f)};
    case 40:
        return {Baseball, c(0xf2c230), c(0x26262c)};
    case 41:
        return {Nightcap, c(0x6a8ad8), c(0xffffff)};
    case 42:
        return {Bandana, c(0xc8282c), c(0xffffff)};
    case 43:
        return {Flowers, c(0xf06aa0), c(0x7ac043)};
    case 44:
        return {Party, c(0xe45a9a), c(0x7ac043)};
    case 45:
        return {Pompadour, c(0x1f1a18), c(0x3a3a3a)};
    case 46:
        // Equal colours make the alternating puffs come out as one even mass of hair.
        return {Afro, c(0x4a2e1a), c(0x4a2e1a)};
    case 47:
        return {Mohawk, c(0x2ec060), c(0x1f1f24)};
    case 48:
        return {Spiky, c(0xe8c15a), c(0xc49a30)};
    case 49:
        return {Curly, c(0xc2571f), c(0x9a3e12)};
    case 50:
        return {Fedora, c(0x6b6f78), c(0x26262c)};
    case 51:
        return {Graduation, c(0x1f1f24), c(0xf2c230)};
    case 52:
        return {Helmet, c(0xf2c230), c(0xffffff)};
    case 53:
        return {Tiara, c(0xd8dde6), c(0x3ac0f0)};
    case 54:
        return {LongHair, c(0xe8c15a), c(0xc49a30)};
    case 55:
        return {Bun, c(0x1f1a18), c(0xd83a34)};
    case 56:
        return {Pigtails, c(0x6b4226), c(0xe45a9a)};
    case 57:
        return {TopHat, c(0x6a2e8a), c(0xf2c230)};
    case 58:
        return {Cowboy, c(0xf2efe6), c(0x26262c)};
    case 59:
        return {Beret, c(0x2a3c9a), c(0x26262c)};
    case 60:
        return {Crown, c(0xd8dde6), c(0x2f6fd8)};
    case 61:
        return {LongHair, c(0x1f1a18), c(0x3a3a3a)};
    case 62:
        return {Fedora, c(0x26262c), c(0xd83a34)};
    case 63:
        return {Pompadour, c(0xc2571f), c(0x9a3e12)};
    case 64:
        return {Afro, c(0x1f1a18), c(0x1f1a18)};
    case 65:
        return {Flowers, c(0xf6d23a), c(0x2e9e4f)};
    case 66:
        return {Tiara, c(0xf0c030), c(0xe45a9a)};
    case 67:
        return {Bun, c(0xe8c15a), c(0x2f6fd8)};
    case 68:
        return {Pigtails, c(0xc2571f), c(0x2e9e4f)};
    case 69:
        return {Curly, c(0xe8c15a), c(0xc49a30)};
    case 70:
        return {Spiky, c(0x2f6fd8), c(0x1d4a9a)};
    case 71:
        return {Mohawk, c(0xe45a9a), c(0x1f1f24)};
    case 72:
        return {Witch, c(0x1f1f24), c(0xf08a24)};
    case 73:
        return {Straw, c(0xf2e2a0), c(0x2f6fd8)};
    case 74:
        return {Cat, c(0xf08a24), c(0xffffff)};
    case 75:
        return {Bunny, c(0x8a6a4a), c(0xf4c8a0)};
    // This also catches any number without a case, so a count above 76 would repeat this halo.
    default:
        return {Halo, c(0xf4f4f4), c(0xf6d86a)}; // 76: a silver halo
    }
}

// The head's centre line. Shapes are laid out as offsets from it, and mirrored parts multiply the
// offset by -1 or 1.
constexpr double X = L::kHeadX;

// Fills the current path with a shade that runs from y0 to y1, using the line width common to the
// figure. Pass the shape's own top and bottom, or the shade is cut short. Several callers go on
// with cairo_move_to straight afterwards, so they count on no path being left over.
void shaded(cairo_t* cr, Rgb col, double y0, double y1) {
    MascotInk::fillShaded(cr, col, y0, y1, L::kLine);
}

// The dome that sits on the crown of the head: caps, beanies, helmets.
void dome(cairo_t* cr, double rx, double bottom, double height) {
    // Builds the path only, dropping whatever was there before; the caller fills it.
    cairo_new_path(cr);
    cairo_move_to(cr, X - rx, bottom);
    // A curve with both control points at one height rises three quarters of the way to them. The
    // factor 1.3 thus brings the top to 0.975 of the height: with bottom 138 and height 40 the
    // dome peaks at y 99. The lower edge sags by 4.5 in the same way, following the round of the
    // head.
    cairo_curve_to(cr, X - rx, bottom - height * 1.3, X + rx, bottom - height * 1.3, X + rx, bottom);
    cairo_curve_to(cr, X + rx * 0.5, bottom + 6, X - rx * 0.5, bottom + 6, X - rx, bottom);
    cairo_close_path(cr);
}

// Builds the path of a pointed hat. The base is centred on the head but the tip may be anywhere,
// which lets the same helper make an upright hat or one that flops to the side.
void cone(cairo_t* cr, double baseW, double baseY, double tipX, double tipY) {
    cairo_new_path(cr);
    cairo_move_to(cr, X - baseW, baseY);
    cairo_curve_to(cr, X - baseW * 0.6, baseY - 40, tipX - 10, tipY + 20, tipX, tipY);
    cairo_curve_to(cr, tipX + 10, tipY + 30, X + baseW * 0.6, baseY - 40, X + baseW, baseY);
    cairo_close_path(cr);
}

void ball(cairo_t* cr, double x, double y, double r, Rgb col) {
    MascotInk::ellipse(cr, x, y, r, r);
    shaded(cr, col, y - r, y + r);
}

// The brim is a little darker than the colour passed in, so that it stands out from a crown of the
// same colour.
void brim(cairo_t* cr, double rx, double y, double ry, Rgb col) {
    MascotInk::ellipse(cr, X, y, rx, ry);
    shaded(cr, paint::darken(col, 0.08), y - ry, y + ry);
}

// Takes the left and right edges, not a width, but a top and a height downwards.
void band(cairo_t* cr, double x0, double x1, double y, double h, Rgb col) {
    cairo_new_path(cr);
    cairo_rectangle(cr, x0, y, x1 - x0, h);
    shaded(cr, col, y, y + h);
}

// Draws a row of n teeth as one closed shape standing on the base line.
void spikes(cairo_t* cr, int n, double x0, double x1, double base, double height, Rgb col) {
    cairo_new_path(cr);
    cairo_move_to(cr, x0, base);
    for (int i = 0; i < n; ++i) {
        const double u0 = x0 + (x1 - x0) * i / n, u1 = x0 + (x1 - x0) * (i + 1) / n;
        // The tooth's distance from the middle of the row as a share of its width: for nine teeth
        // it runs from -0.44 over 0 to 0.44.
        const double mid = (i - (n - 1) / 2.0) / n;
        // Outer teeth lean outwards and are shorter. With nine teeth of height 60 the middle one
        // is upright and full height, while the first leans 5.3 to the left and is about 39 high.
        // With an even number no tooth reaches the full height.
        cairo_line_to(cr, (u0 + u1) / 2 + mid * 12, base - height * (1 - std::abs(mid) * 0.8));
        cairo_line_to(cr, u1, base);
    }
    cairo_close_path(cr);
    shaded(cr, col, base - height, base);
}

// Paints the look for one frame. Later shapes cover earlier ones, so the order of calls within a
// case decides what lies in front. The frame itself is needed besides the look because one wig has
// colours of its own.
void drawCap(cairo_t* cr, int frame) {
    const CapLook k = capLook(frame);
    const Rgb m = k.main, t = k.trim;
    switch (k.kind) {
    case Baseball:
        dome(cr, 82, 138, 40);
        shaded(cr, m, 88, 140);
        cairo_new_path(cr);
        // The visor is a crescent between two curves with the same end points: the lower one sinks
        // to about y 153.5 and the upper one to 140, which leaves it deepest in the middle.
        cairo_move_to(cr, X - 70, 134);
        cairo_curve_to(cr, X - 40, 160, X + 40, 160, X + 70, 134);
        cairo_curve_to(cr, X + 30, 142, X - 30, 142, X - 70, 134);
        cairo_close_path(cr);
        shaded(cr, paint::darken(m, 0.25), 134, 156);
        ball(cr, X, 108, 15, t);
        // An open stroke in the form of a Z, laid over the round badge.
        cairo_move_to(cr, X - 6, 102);
        cairo_line_to(cr, X + 6, 102);
        cairo_line_to(cr, X - 6, 114);
        cairo_line_to(cr, X + 6, 114);
        MascotInk::outline(cr, 3);
        ball(cr, X, 84, 5, m);
        break;
    case Backwards:
        dome(cr, 82, 148, 38);
        shaded(cr, m, 100, 150);
        cairo_new_path(cr);
        // The visor points backwards, so just a piece of it shows beside the head on the right.
        cairo_move_to(cr, X + 62, 132);
        cairo_curve_to(cr, X + 90, 118, X + 110, 128, X + 104, 142);
        cairo_curve_to(cr, X + 94, 150, X + 74, 148, X + 66, 146);
        cairo_close_path(cr);
        shaded(cr, paint::darken(m, 0.15), 118, 150);
        band(cr, X - 30, X + 20, 138, 8, t);
        break;
    case Beanie:
        dome(cr, 84, 150, 42);
        shaded(cr, m, 96, 150);
        band(cr, X - 84, X + 84, 134, 20, t);
        // Fifteen ribs, 11 apart, from X - 77 to X + 77, inside the band's 84 on either side. Each
        // cairo_move_to starts a new piece of the path, so one outline call strokes them all.
        for (int i = -7; i <= 7; ++i) {
            cairo_move_to(cr, X + i * 11, 136);
            cairo_line_to(cr, X + i * 11, 152);
        }
        MascotInk::outline(cr, 1.5);
        ball(cr, X, 86, 14, t);
        break;
    case TopHat:
        band(cr, X - 48, X + 48, 40, 100, m);
        band(cr, X - 48, X + 48, 112, 18, t);
        // The brim comes last and hides the straight lower edge of the crown.
        brim(cr, 82, 140, 13, m);
        break;
    case Bowler:
        // Here the brim comes first, so that the dome and its ribbon stand in front of it.
        brim(cr, 80, 138, 11, m);
        dome(cr, 58, 136, 50);
        shaded(cr, m, 70, 136);
        band(cr, X - 57, X + 57, 122, 12, t);
        break;
    case Fedora:
        brim(cr, 100, 140, 16, m);
        dome(cr, 60, 136, 48);
        shaded(cr, m, 72, 136);
        // A shallow dent at the top of the crown.
        cairo_move_to(cr, X - 14, 90);
        cairo_curve_to(cr, X - 4, 100, X + 4, 100, X + 14, 90);
        MascotInk::outline(cr, 2.5);
        band(cr, X - 59, X + 59, 120, 12, t);
        break;
    case Beret:
        // The cap is shifted 14 to the left so that it sits askew, and the short stalk starts from
        // the same shifted middle.
        MascotInk::ellipse(cr, X - 14, 118, 86, 26);
        shaded(cr, m, 92, 144);
        cairo_move_to(cr, X - 14, 92);
        cairo_line_to(cr, X - 10, 80);
        MascotInk::outline(cr, 5);
        break;
    case Crown:
    case Tiara: {
        // A tiara is the same jagged outline as a crown, at half the height and somewhat narrower.
        const double h = k.kind == Crown ? 56 : 28;
        const double w = k.kind == Crown ? 62 : 50;
        cairo_new_path(cr);
        cairo_move_to(cr, X - w, 140);
        // Five points, half of w apart, with a valley between neighbours at 45 percent of the
        // height. For the crown the points stand 31 apart at y 84 and the valleys lie near y 115.
        // The last point has no valley after it, hence the test.
        for (int i = 0; i <= 4; ++i) {
            cairo_line_to(cr, X - w + i * w / 2, 140 - h);
            if (i < 4)
                cairo_line_to(cr, X - w + i * w / 2 + w / 4, 140 - h * 0.45);
        }
        cairo_line_to(cr, X + w, 140);
        cairo_close_path(cr);
        shaded(cr, m, 140 - h, 140);
        // The jewels repeat the formula of the points above; change the two together or they come
        // off the tips.
        for (int i = 0; i <= 4; ++i)
            ball(cr, X - w + i * w / 2, 140 - h, 5, t);
        ball(cr, X, 124, 7, t);
        break;
    }
    case Headdress:
        // Thirteen feathers fan out around X, 150 in steps of 0.2 radians, about 69 degrees to
        // either side. Each is drawn upright in turned coordinates, so its shade runs along the
        // feather, and the restore stops the turns from adding up.
        for (int i = -6; i <= 6; ++i) {
            cairo_save(cr);
            cairo_translate(cr, X, 150);
            cairo_rotate(cr, i * 0.2);
            MascotInk::ellipse(cr, 0, -70, 9, 38);
            // Even feathers, the middle one included, are white. Comparing with 0 also works for
            // negative i, whose odd remainders are -1.
            shaded(cr, i % 2 == 0 ? Rgb{1, 1, 1} : m, -108, -32);
            MascotInk::ellipse(cr, 0, -98, 7, 10);
            paint::source(cr, paint::hex(0x1f1f24));
            cairo_fill(cr);
            cairo_restore(cr);
        }
        // Drawn after the feathers to cover their feet.
        band(cr, X - 80, X + 80, 128, 20, t);
        for (int i = -3; i <= 3; ++i)
            ball(cr, X + i * 22, 138, 4, m);
        break;
    case Peaked:
        MascotInk::ellipse(cr, X, 104, 92, 24);
        shaded(cr, m, 80, 128);
        band(cr, X - 70, X + 70, 112, 28, paint::darken(m, 0.2));
        // The visor has a straight upper edge, made by closing the path, along the lower edge of
        // the band at y 140.
        cairo_new_path(cr);
        cairo_move_to(cr, X - 66, 140);
        cairo_curve_to(cr, X - 40, 166, X + 40, 166, X + 66, 140);
        cairo_close_path(cr);
        shaded(cr, paint::hex(0x1f1f24), 140, 160);
        ball(cr, X, 112, 10, t);
        break;
    case Viking:
        // Both horns come from one set of numbers, with s mirroring them. They are drawn before
        // the dome, which hides their roots: those lie 60 to 64 from the middle and the dome
        // reaches 82.
        for (double s : {-1.0, 1.0}) {
            cairo_new_path(cr);
            cairo_move_to(cr, X + s * 64, 120);
            cairo_curve_to(cr, X + s * 100, 110, X + s * 110, 80, X + s * 104, 50);
            cairo_curve_to(cr, X + s * 96, 80, X + s * 84, 98, X + s * 60, 100);
            cairo_close_path(cr);
            shaded(cr, t, 50, 120);
        }
        dome(cr, 82, 148, 46);
        shaded(cr, m, 90, 150);
        band(cr, X - 82, X + 82, 134, 14, paint::darken(m, 0.25));
        break;
    case Santa:
    case Nightcap:
        // The tip lies far to the right and low, so the cap falls over to that side.
        cone(cr, 82, 140, X + 96, 60);
        shaded(cr, m, 50, 140);
        // Dots for the nightcap alone, alternating between y 110 and 94. They precede the band so
        // that it stays on top.
        if (k.kind == Nightcap)
            for (int i = 0; i < 5; ++i)
                ball(cr, X - 40 + i * 22, 110 - (i % 2) * 16, 5, t);
        band(cr, X - 86, X + 86, 128, 22, t);
        // The bobble sits just below the tip at y 60 and covers it.
        ball(cr, X + 96, 64, 14, t);
        break;
    case Wizard:
    case Witch:
    case Party: {
        if (k.kind == Witch)
            brim(cr, 100, 138, 16, m);
        const double w = k.kind == Party ? 44 : 62;
        // The witch's tip leans 26 to the right and the other two stand straight. The party hat is
        // narrower and ends lower, at y 40 instead of 16.
        cone(cr, w, 136, X + (k.kind == Witch ? 26 : 0), k.kind == Party ? 40 : 16);
        shaded(cr, m, 20, 136);
        if (k.kind == Wizard)
            for (int i = 0; i < 4; ++i)
                ball(cr, X - 24 + i * 16, 110 - i * 18, 4, t);
        if (k.kind == Party) {
            for (int i = 0; i < 3; ++i) {
                // The stripes climb 18 from left to right, and each next one is 30 higher and 8
                // shorter at both ends to follow the narrowing cone. The first runs from X - 34,
                // 130 to X + 34, 112.
                cairo_move_to(cr, X - w + 10 + i * 8, 130 - i * 30);
                cairo_line_to(cr, X + w - 10 - i * 8, 112 - i * 30);
            }
            cairo_set_line_width(cr, 5);
            paint::source(cr, t);
            cairo_stroke(cr);
            ball(cr, X, 38, 10, t);
        } else {
            band(cr, X - w * 0.9, X + w * 0.9, 118, 14, t);
        }
        break;
    }
    case Jester:
        // Three horns side by side, each 40 wide at the foot, beginning at X - 60, X - 20 and X +
        // 20. The outer tips hang at y 94 and the middle one stands at 44.
        for (int i = -1; i <= 1; ++i) {
            cairo_new_path(cr);
            cairo_move_to(cr, X - 60 + (i + 1) * 40, 132);
            cairo_curve_to(cr, X + i * 50, 80, X + i * 90, 60, X + i * 100,
                           84 + std::abs(i) * 10 - (i == 0 ? 40 : 0));
            cairo_line_to(cr, X - 20 + (i + 1) * 40, 132);
            cairo_close_path(cr);
            shaded(cr, i == 0 ? t : m, 60, 132);
            // The bell uses the same expression for its place as the horn's tip, and the two
            // colours change places so that it stands out.
            ball(cr, X + i * 100, 84 + std::abs(i) * 10 - (i == 0 ? 40 : 0), 8, i == 0 ? m : t);
        }
        band(cr, X - 80, X + 80, 124, 20, t);
        break;
    case Tricorn:
        cairo_new_path(cr);
        cairo_move_to(cr, X - 104, 110);
        cairo_curve_to(cr, X - 60, 132, X + 60, 132, X + 104, 110);
        cairo_curve_to(cr, X + 90, 150, X - 90, 150, X - 104, 110);
        cairo_close_path(cr);
        dome(cr, 64, 126, 46);
        shaded(cr, m, 66, 150);
        // The turned-up front of the brim: two curves between the same corners, one rising to y
        // 72.5 and the other sinking to 129.5.
        cairo_new_path(cr);
        cairo_move_to(cr, X - 104, 110);
        cairo_curve_to(cr, X - 60, 60, X + 60, 60, X + 104, 110);
        cairo_curve_to(cr, X + 60, 136, X - 60, 136, X - 104, 110);
        cairo_close_path(cr);
        shaded(cr, m, 60, 136);
        ball(cr, X, 106, 11, Rgb{1, 1, 1});
        // Two crossed lines below the white ball, stroked in one call.
        cairo_move_to(cr, X - 12, 120);
        cairo_line_to(cr, X + 12, 130);
        cairo_move_to(cr, X + 12, 120);
        cairo_line_to(cr, X - 12, 130);
        MascotInk::outline(cr, 3);
        break;
    case Bandana:
        dome(cr, 82, 150, 40);
        shaded(cr, m, 98, 150);
        for (int i = 0; i < 8; ++i)
            ball(cr, X - 56 + i * 16, 120 + (i % 2) * 12, 3, t);
        // The loose ends of the knot: two triangles that share the corner at X + 78, 140 and are
        // filled as one path.
        cairo_new_path(cr);
        cairo_move_to(cr, X + 78, 140);
        cairo_line_to(cr, X + 104, 162);
        cairo_line_to(cr, X + 90, 170);
        cairo_close_path(cr);
        cairo_move_to(cr, X + 78, 140);
        cairo_line_to(cr, X + 110, 140);
        cairo_line_to(cr, X + 106, 154);
        cairo_close_path(cr);
        shaded(cr, m, 140, 170);
        break;
    case Sailor:
        // The turned-up rim is painted first, and the crown and its ribbon then stand in front of
        // it.
        MascotInk::ellipse(cr, X, 138, 86, 16);
        shaded(cr, m, 122, 154);
        dome(cr, 60, 136, 34);
        shaded(cr, m, 96, 136);
        band(cr, X - 60, X + 60, 124, 10, t);
        break;
    case Fez:
        cairo_new_path(cr);
        cairo_move_to(cr, X - 50, 140);
        cairo_line_to(cr, X - 36, 74);
        cairo_line_to(cr, X + 36, 74);
        cairo_line_to(cr, X + 50, 140);
        cairo_close_path(cr);
        shaded(cr, m, 74, 140);
        // The tassel's cord runs from the middle of the flat top over the right edge, and the ball
        // hides its end.
        cairo_move_to(cr, X, 74);
        cairo_curve_to(cr, X + 30, 74, X + 44, 90, X + 44, 120);
        MascotInk::outline(cr, 3);
        ball(cr, X + 44, 124, 6, t);
        break;
    case Straw:
    case Sombrero:
    case Cowboy: {
        // The three hats share one construction and differ in the brim's half-width, the lift of
        // its ends and the height of the crown.
        const double rx = k.kind == Sombrero ? 140 : (k.kind == Cowboy ? 112 : 104);
        cairo_new_path(cr);
        // The cowboy hat's brim ends at y 112, 24 higher than the other two, while the control
        // points stay the same; this is what curls its sides up.
        cairo_move_to(cr, X - rx, k.kind == Cowboy ? 112 : 136);
        cairo_curve_to(cr, X - rx * 0.5, 156, X + rx * 0.5, 156, X + rx, k.kind == Cowboy ? 112 : 136);
        cairo_curve_to(cr, X + rx * 0.5, 130, X - rx * 0.5, 130, X - rx, k.kind == Cowboy ? 112 : 136);
        cairo_close_path(cr);
        shaded(cr, paint::darken(m, 0.1), 112, 156);
        const double h = k.kind == Sombrero ? 70 : 56;
        dome(cr, 54, 136, h);
        shaded(cr, m, 136 - h, 136);
        if (k.kind == Cowboy) {
            cairo_move_to(cr, X, 80);
            cairo_line_to(cr, X, 100);
            MascotInk::outline(cr, 2.5);
        }
        band(cr, X - 53, X + 53, 118, 12, t);
        break;
    }
    case Helmet:
        dome(cr, 84, 146, 48);
        shaded(cr, m, 86, 146);
        // A thick ridge down the middle. The brim that follows covers its foot and the edge of the
        // dome.
        cairo_move_to(cr, X, 86);
        cairo_line_to(cr, X, 144);
        MascotInk::outline(cr, 6);
        brim(cr, 100, 146, 12, m);
        ball(cr, X, 118, 12, t);
        break;
    case Graduation:
        dome(cr, 72, 148, 30);
        shaded(cr, m, 110, 148);
        cairo_new_path(cr);
        // The board is a flat diamond, 220 wide and 60 high, so it looks like a square seen at a
        // slant.
        cairo_move_to(cr, X - 110, 102);
        cairo_line_to(cr, X, 72);
        cairo_line_to(cr, X + 110, 102);
        cairo_line_to(cr, X, 132);
        cairo_close_path(cr);
        shaded(cr, m, 72, 132);
        // The cord goes from the middle of the board over its right side and hangs down to y 160.
        // The button drawn last covers where it starts.
        cairo_move_to(cr, X, 102);
        cairo_line_to(cr, X + 86, 112);
        cairo_line_to(cr, X + 90, 160);
        cairo_set_line_width(cr, 3);
        paint::source(cr, t);
        cairo_stroke(cr);
        ball(cr, X + 90, 164, 6, t);
        ball(cr, X, 102, 5, t);
        break;
    case Afro:
        for (int i = 0; i < 14; ++i) {
            // Fourteen puffs from 1.05 to 1.95 half-turns. With y growing downwards this is the
            // arc over the head, stopping just short of level on both sides.
            const double a = M_PI * (1.05 + i * 0.9 / 13);
            // Frame 25 repeats six palette colours along the arc; the other wigs alternate trim
            // and main.
            const Rgb col = frame == 25 ? MascotInk::colour(i % 6) : (i % 2 ? m : t);
            ball(cr, X + 104 * std::cos(a), 150 + 92 * std::sin(a), 30, col);
        }
        ball(cr, X, 84, 34, m);
        break;
    case Pompadour:
        cairo_new_path(cr);
        cairo_move_to(cr, X - 80, 160);
        cairo_curve_to(cr, X - 90, 90, X - 40, 60, X + 30, 60);
        cairo_curve_to(cr, X + 90, 60, X + 110, 100, X + 60, 104);
        cairo_curve_to(cr, X + 80, 120, X + 84, 140, X + 80, 160);
        cairo_curve_to(cr, X + 40, 120, X - 40, 118, X - 80, 160);
        cairo_close_path(cr);
        shaded(cr, m, 60, 160);
        // A sheen along the swept-up front: a white line, mostly transparent.
        cairo_move_to(cr, X - 40, 96);
        cairo_curve_to(cr, X, 78, X + 40, 76, X + 70, 90);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        break;
    case Mohawk:
        // The narrow strip of 44 units crowds six tall teeth into a crest, whereas Spiky spreads
        // nine across the head.
        spikes(cr, 6, X - 22, X + 22, 134, 70, m);
        break;
    case Spiky:
        spikes(cr, 9, X - 82, X + 82, 150, 60, m);
        break;
    case Curly:
        for (int i = 0; i < 11; ++i) {
            // Eleven curls cover the full half-turn, so the first and last sit level at X - 80 and
            // X + 80.
            const double a = M_PI * (1.0 + i / 10.0);
            ball(cr, X + 80 * std::cos(a), 150 + 48 * std::sin(a), 20, i % 2 ? m : t);
        }
        ball(cr, X, 110, 20, m);
        break;
    case LongHair:
        cairo_new_path(cr);
        // One closed outline: up the outer left side, over the head and down the right, then back
        // along the inner edge, whose middle part forms the fringe. The face between the two sides
        // stays open.
        cairo_move_to(cr, X - 84, 300);
        cairo_curve_to(cr, X - 110, 200, X - 100, 90, X, 90);
        cairo_curve_to(cr, X + 100, 90, X + 110, 200, X + 84, 300);
        cairo_line_to(cr, X + 70, 300);
        cairo_curve_to(cr, X + 76, 220, X + 70, 160, X + 40, 132);
        cairo_curve_to(cr, X, 150, X - 40, 140, X - 66, 150);
        cairo_curve_to(cr, X - 76, 200, X - 76, 250, X - 70, 300);
        cairo_close_path(cr);
        shaded(cr, m, 90, 300);
        break;
    case Bun:
        ball(cr, X, 84, 26, m);
        dome(cr, 82, 150, 38);
        shaded(cr, m, 100, 150);
        // The hair tie covers the join between the bun, which ends at y 110, and the dome, which
        // peaks near 113.
        band(cr, X - 28, X + 28, 104, 8, t);
        break;
    case Pigtails:
        for (double s : {-1.0, 1.0}) {
            // The tails reach down to y 224, which is why caps() gives this shape a taller area.
            MascotInk::ellipse(cr, X + s * 100, 180, 20, 44);
            shaded(cr, m, 136, 224);
            ball(cr, X + s * 90, 140, 8, t);
        }
        dome(cr, 82, 150, 38);
        shaded(cr, m, 100, 150);
        break;
    case Bunny:
    case Cat:
    case Horns:
        for (double s : {-1.0, 1.0}) {
            cairo_new_path(cr);
            if (k.kind == Bunny) {
                MascotInk::ellipse(cr, X + s * 30, 66, 16, 50);
                shaded(cr, m, 16, 116);
                MascotInk::ellipse(cr, X + s * 30, 70, 7, 36);
                paint::source(cr, t);
                cairo_fill(cr);
            } else {
                const double h = k.kind == Cat ? 50 : 40;
                // Cats' ears and horns are the same triangle, 50 or 40 high, with the tip leaning
                // outwards. A smaller triangle in trim, without an outline, makes the inside of
                // the cat's ear.
                cairo_move_to(cr, X + s * 30, 130);
                cairo_line_to(cr, X + s * (k.kind == Cat ? 56 : 48), 130 - h);
                cairo_line_to(cr, X + s * 70, 134);
                cairo_close_path(cr);
                shaded(cr, m, 130 - h, 134);
                if (k.kind == Cat) {
                    cairo_move_to(cr, X + s * 40, 126);
                    cairo_line_to(cr, X + s * 55, 100);
                    cairo_line_to(cr, X + s * 62, 128);
                    cairo_close_path(cr);
                    paint::source(cr, t);
                    cairo_fill(cr);
                }
            }
        }
        // Ears are held by a hairband that follows the head, with its highest point at y 94. Horns
        // have none and seem to grow from the head.
        if (k.kind != Horns) {
            cairo_new_path(cr);
            cairo_arc(cr, X, 180, 86, M_PI * 1.15, M_PI * 1.85);
            cairo_set_line_width(cr, 9);
            paint::source(cr, k.kind == Bunny ? t : m);
            cairo_stroke(cr);
        }
        break;
    case Antenna:
        for (double s : {-1.0, 1.0}) {
            cairo_move_to(cr, X + s * 26, 124);
            cairo_curve_to(cr, X + s * 30, 90, X + s * 50, 74, X + s * 54, 60);
            MascotInk::outline(cr, 4);
            // The ball hides the end of the stalk at y 60.
            ball(cr, X + s * 54, 56, 11, t);
        }
        break;
    case Halo:
        cairo_new_path(cr);
        MascotInk::ellipse(cr, X, 76, 60, 16);
        // The ring is stroked twice along one path: 14 wide in ink, then 9 wide in colour, which
        // leaves an ink edge of 2.5 on both sides. The first stroke must preserve the path for the
        // second, and nothing is filled, so the middle stays open.
        cairo_set_line_width(cr, 14);
        paint::source(cr, MascotInk::ink());
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 9);
        paint::source(cr, m);
        cairo_stroke(cr);
        break;
    case Headphones:
    case Earmuffs:
        cairo_new_path(cr);
        // The band over the head uses the same double stroke as the halo, here 13 and then 8 wide.
        cairo_arc(cr, X, 200, 94, M_PI * 1.08, M_PI * 1.92);
        cairo_set_line_width(cr, 13);
        paint::source(cr, MascotInk::ink());
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 8);
        paint::source(cr, k.kind == Earmuffs ? t : m);
        cairo_stroke(cr);
        for (double s : {-1.0, 1.0}) {
            if (k.kind == Earmuffs) {
                ball(cr, X + s * 84, 212, 26, m);
            } else {
                // A headphone cup is an upright oval with a smaller trim plate set 6 further out;
                // an earmuff is a plain ball.
                MascotInk::ellipse(cr, X + s * 84, 212, 16, 28);
                shaded(cr, m, 184, 240);
                MascotInk::ellipse(cr, X + s * 90, 212, 8, 16);
                shaded(cr, t, 196, 228);
            }
        }
        break;
    case Turban:
        // Four wraps from the bottom up, each 16 higher and 12 narrower at either side. They are
        // 44 high, so each overlaps the one below, and the shift of 8 to alternate sides makes the
        // cloth look wound.
        for (int i = 0; i < 4; ++i) {
            MascotInk::ellipse(cr, X + (i % 2 ? 8 : -8), 136 - i * 16, 86 - i * 12, 22);
            shaded(cr, m, 114 - i * 16, 158 - i * 16);
        }
        ball(cr, X, 124, 12, t);
        break;
    case Flowers:
        for (int i = 0; i < 7; ++i) {
            const double a = M_PI * (1.1 + i * 0.8 / 6);
            const double fx = X + 82 * std::cos(a), fy = 168 + 58 * std::sin(a);
            // Five petals a fifth of a turn apart (1.256 radians), with the flowers alternating
            // between white and the main colour. The yellow centre comes after them to cover where
            // they meet.
            for (int p = 0; p < 5; ++p)
                ball(cr, fx + 9 * std::cos(p * 1.256), fy + 9 * std::sin(p * 1.256), 7,
                     i % 2 ? m : Rgb{1, 1, 1});
            ball(cr, fx, fy, 5, paint::hex(0xf6d23a));
        }
        break;
    case Propeller:
        dome(cr, 82, 148, 40);
        for (int i = 0; i < 4; ++i) {
            // Four slices of 45 degrees around X, 150 make up the half circle, alternating trim
            // and main from the left.
            cairo_new_path(cr);
            cairo_move_to(cr, X, 150);
            cairo_arc(cr, X, 150, 82, M_PI + i * M_PI / 4, M_PI + (i + 1) * M_PI / 4);
            cairo_close_path(cr);
            shaded(cr, i % 2 ? m : t, 96, 150);
        }
        cairo_move_to(cr, X, 98);
        cairo_line_to(cr, X, 80);
        MascotInk::outline(cr, 4);
        MascotInk::ellipse(cr, X, 78, 40, 7);
        shaded(cr, paint::hex(0xd83a34), 71, 85);
        break;
    case Chef:
        band(cr, X - 60, X + 60, 112, 32, m);
        // The middle puff is 12 higher than the outer two.
        for (int i = -1; i <= 1; ++i)
            ball(cr, X + i * 36, 86 - (i == 0 ? 12 : 0), 34, m);
        // The puffs hang to y 120, below the band's top at 112, so the band is painted over them
        // to give a clean edge.
        band(cr, X - 60, X + 60, 112, 32, m);
        break;
    }
}

} // namespace

// The count is the number of the last frame, not of caps: it includes the bare first frame, so 76
// gives 75 caps. A count below 2 leaves just the bare frame.
void MascotCapPainter::caps(ClipBuilder& b, int count) {
    // This must come first: it takes up frame 1, and the loop's f then agrees with the frame that
    // is being added.
    MascotInk::emptyLook(b);
    for (int f = 2; f <= count; ++f) {
        // Hair and ear-covering headwear reach down the sides; everything else stays above the brows.
        const Kind k = capLook(f).kind;
        // These four shapes reach well below y 180: long hair to 300, headphones to 240. A new
        // shape that hangs down as far has to be listed here, or it will not fit the area given to
        // the others.
        const bool tall = k == LongHair || k == Pigtails || k == Headphones || k == Earmuffs;
        MascotInk::cropped(b, true, 125, 10, 290, tall ? 300 : 180, [&](cairo_t* cr) { drawCap(cr, f); });
    }
}

} // namespace artgen
