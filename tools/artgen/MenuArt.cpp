// The menus' own pictures, whose frames carry no language:
//  StartTitle: the start screen's logo (top left, 440 x 180);
//  FirstZumbel: the still picture of the mascot, drawn in the figure's own coordinates so it stands
//    exactly where the figure would;
//  StarStartAnimation: the star burst over the start screen (screen origin, 1-25 burst, 26 empty);
//  GoToMolvexTrendal, GoToPelvarVorlik: the small store links of the mode choice and main menu (100 x 90);
//  Screen9_Main, Screen9_Vorlik, Screen9_Pelvar, Screen9_Molvex, Screen9_Harnoq: the more-games covers
//    (140 x 150);
//  InitializationPicture: the ad pause cover (screen origin, a looping spinner badge at the top centre);
//  ExitPausePicture: the quit pause cover (screen origin, one frame).
#include "ClipBuilder.h"
#include "FontSet.h"
#include "MascotInk.h"
#include "MascotLayout.h"
#include "Paint.h"

#include <cmath>
#include <string>

namespace artgen {
namespace {

using paint::hex;
using paint::Rgb;

constexpr int kMargin = 6;
// Room between a cover's name and its left and right edges.
constexpr double kLabelMargin = 10;

std::string clipPath(const std::string& dir, const std::string& name) {
    return dir + "/clips/" + name + ".vclip";
}

// A frame of a w x h picture with its top-left corner at the origin and a margin for the shadow.
cairo_t* boxFrame(ClipBuilder& clip, int w, int h) {
    cairo_t* cr = clip.newFrame(w + 2 * kMargin, h + 2 * kMargin, -kMargin, -kMargin);
    cairo_translate(cr, kMargin, kMargin);
    return cr;
}

void star(cairo_t* cr, double cx, double cy, double r, double turn) {
    cairo_new_path(cr);
    for (int i = 0; i < 10; ++i) {
        const double a = turn + i * M_PI / 5 - M_PI / 2;
        const double rr = i % 2 == 0 ? r : r * 0.45;
        const double x = cx + rr * std::cos(a), y = cy + rr * std::sin(a);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

void goldStar(cairo_t* cr, double cx, double cy, double r, double turn, double alpha) {
    for (int i = 3; i >= 1; --i) {
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, r * (0.5 + 0.35 * i), 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 1, 0.9, 0.45, 0.07 * alpha);
        cairo_fill(cr);
    }
    star(cr, cx, cy, r, turn);
    paint::fillVertical(cr, cy - r, cy + r, hex(0xfff4b0), hex(0xf0a81c));
    cairo_set_source_rgba(cr, 0.55, 0.32, 0.02, alpha);
    cairo_set_line_width(cr, std::max(1.0, r * 0.08));
    cairo_stroke(cr);
}

// A small playing card face (value letter and a suit pip), rotated about its bottom centre.
void miniCard(cairo_t* cr, const FontSet& fonts, double x, double y, double w, double h, double angle,
              const char* value, bool red) {
    cairo_save(cr);
    cairo_translate(cr, x + w / 2, y + h);
    cairo_rotate(cr, angle);
    cairo_translate(cr, -w / 2, -h);
    paint::softShadow(cr, 1, 2, w, h, w * 0.12, 3, 0.35);
    cairo_new_path(cr);
    paint::roundedRect(cr, 0, 0, w, h, w * 0.12);
    paint::fillVertical(cr, 0, h, hex(0xffffff), hex(0xeae6dc));
    paint::source(cr, hex(0x6b6256));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    paint::TextStyle st;
    st.size = w * 0.34;
    st.fill = red ? hex(0xc8231b) : hex(0x1d1d22);
    paint::text(cr, fonts, st, value, w * 0.12, h * 0.16, paint::Align::Left);
    // A heart or a spade in the middle.
    const double cx = w / 2, cy = h * 0.56, s = w * 0.22;
    cairo_new_path(cr);
    if (red) {
        cairo_move_to(cr, cx, cy + s);
        cairo_curve_to(cr, cx - 2.2 * s, cy - 0.4 * s, cx - 0.8 * s, cy - 1.6 * s, cx, cy - 0.5 * s);
        cairo_curve_to(cr, cx + 0.8 * s, cy - 1.6 * s, cx + 2.2 * s, cy - 0.4 * s, cx, cy + s);
    } else {
        cairo_move_to(cr, cx, cy - 1.2 * s);
        cairo_curve_to(cr, cx + 2.2 * s, cy + 0.4 * s, cx + 0.8 * s, cy + 1.4 * s, cx, cy + 0.4 * s);
        cairo_curve_to(cr, cx - 0.8 * s, cy + 1.4 * s, cx - 2.2 * s, cy + 0.4 * s, cx, cy - 1.2 * s);
        cairo_move_to(cr, cx, cy + 0.2 * s);
        cairo_line_to(cr, cx + 0.45 * s, cy + 1.2 * s);
        cairo_line_to(cr, cx - 0.45 * s, cy + 1.2 * s);
        cairo_close_path(cr);
    }
    paint::source(cr, st.fill);
    cairo_fill(cr);
    cairo_restore(cr);
}

void drawTitle(const std::string& dir) {
    FontSet fonts;
    constexpr int w = 440, h = 180;
    ClipBuilder clip("StartTitle", w, h);
    cairo_t* cr = boxFrame(clip, w, h);
    // A fan of five cards behind the name.
    const char* values[] = {"A", "10", "K", "Q", "J"};
    for (int i = 0; i < 5; ++i)
        miniCard(cr, fonts, 40 + i * 4, 34, 58, 82, (i - 2) * 0.22, values[i], i % 2 == 1);
    paint::TextStyle st;
    st.size = 92;
    st.fill = hex(0xffe27a);
    st.outline = 5;
    st.outlineColour = hex(0x5a3404);
    st.shadow = 5;
    paint::textFit(cr, fonts, st, "Vorlik", 150, 82, paint::Align::Left, 285);
    // A gold rule with three stars under the name.
    cairo_new_path(cr);
    paint::roundedRect(cr, 150, 140, 270, 6, 3);
    paint::fillVertical(cr, 140, 146, hex(0xfff0a8), hex(0xc7860f));
    for (int i = 0; i < 3; ++i)
        goldStar(cr, 250 + i * 35, 143, 11, 0, 1);
    clip.write(clipPath(dir, "StartTitle"));
}

// The mascot in its greeting pose: head, ears, glasses, smile, a mortarboard and a waving glove, in the
// figure's coordinates (the head centred at MascotLayout's point).
void drawMascot(cairo_t* cr) {
    using L = MascotLayout;
    const double hx = L::kHeadX, hy = L::kHeadY;
    const Rgb skin = MascotInk::skin(0);
    // Ears, then the head over them.
    for (double side : {-1.0, 1.0}) {
        MascotInk::ellipse(cr, hx + side * (L::kHeadRx - 4), hy + 12, 13, 20);
        MascotInk::fillShaded(cr, skin, hy - 10, hy + 34, L::kLine);
    }
    MascotInk::ellipse(cr, hx, hy, L::kHeadRx, L::kHeadRy);
    MascotInk::fillShaded(cr, skin, hy - L::kHeadRy, hy + L::kHeadRy, L::kLine);
    for (double side : {-1.0, 1.0}) {
        MascotInk::ellipse(cr, hx + side * 48, hy + 40, 14, 8);
        cairo_set_source_rgba(cr, 0.95, 0.45, 0.45, 0.45);
        cairo_fill(cr);
    }
    // Eyes behind round glasses.
    for (double side : {-1.0, 1.0}) {
        const double ex = hx + side * L::kEyeDx;
        MascotInk::ellipse(cr, ex, L::kEyeY, L::kEyeRx * 0.8, L::kEyeRy * 0.8);
        paint::source(cr, hex(0xffffff));
        cairo_fill_preserve(cr);
        MascotInk::outline(cr, 2);
        MascotInk::ellipse(cr, ex + 3, L::kEyeY + 2, 6, 7);
        paint::source(cr, hex(0x2b1d16));
        cairo_fill(cr);
        MascotInk::ellipse(cr, ex + 5, L::kEyeY - 1, 2, 2);
        paint::source(cr, hex(0xffffff));
        cairo_fill(cr);
        MascotInk::ellipse(cr, ex, L::kEyeY, 24, 22);
        cairo_set_source_rgba(cr, 0.75, 0.9, 1, 0.25);
        cairo_fill_preserve(cr);
        paint::source(cr, hex(0x2a2a30));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        cairo_new_path(cr);
        cairo_move_to(cr, ex - side * 8, L::kBrowY - 4);
        cairo_curve_to(cr, ex - side * 2, L::kBrowY - 12, ex + side * 8, L::kBrowY - 12, ex + side * 16,
                       L::kBrowY - 6);
        MascotInk::outline(cr, 5);
    }
    cairo_move_to(cr, hx - 6, L::kEyeY);
    cairo_line_to(cr, hx + 6, L::kEyeY);
    paint::source(cr, hex(0x2a2a30));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // Nose and a wide open smile.
    MascotInk::ellipse(cr, hx, L::kNoseY, 10, 8);
    MascotInk::fillShaded(cr, paint::darken(skin, 0.08), L::kNoseY - 8, L::kNoseY + 8, 2);
    cairo_new_path(cr);
    cairo_move_to(cr, hx - 34, L::kMouthY - 6);
    cairo_curve_to(cr, hx - 20, L::kMouthY + 30, hx + 20, L::kMouthY + 30, hx + 34, L::kMouthY - 6);
    cairo_curve_to(cr, hx + 12, L::kMouthY + 2, hx - 12, L::kMouthY + 2, hx - 34, L::kMouthY - 6);
    cairo_close_path(cr);
    paint::source(cr, hex(0x8a2a22));
    cairo_fill_preserve(cr);
    MascotInk::outline(cr, 2.5);
    MascotInk::ellipse(cr, hx, L::kMouthY + 14, 12, 5);
    paint::source(cr, hex(0xe86a6a));
    cairo_fill(cr);
    // The mortarboard: the skull cap, the board and a gold tassel.
    cairo_new_path(cr);
    cairo_move_to(cr, hx - 62, hy - 62);
    cairo_curve_to(cr, hx - 40, hy - 96, hx + 40, hy - 96, hx + 62, hy - 62);
    cairo_curve_to(cr, hx + 30, hy - 74, hx - 30, hy - 74, hx - 62, hy - 62);
    cairo_close_path(cr);
    MascotInk::fillShaded(cr, hex(0x2c2c33), hy - 96, hy - 62, L::kLine);
    cairo_new_path(cr);
    cairo_move_to(cr, hx - 100, hy - 98);
    cairo_line_to(cr, hx, hy - 128);
    cairo_line_to(cr, hx + 100, hy - 98);
    cairo_line_to(cr, hx, hy - 72);
    cairo_close_path(cr);
    MascotInk::fillShaded(cr, hex(0x3a3a42), hy - 128, hy - 72, L::kLine);
    cairo_move_to(cr, hx, hy - 100);
    cairo_line_to(cr, hx + 72, hy - 92);
    cairo_line_to(cr, hx + 72, hy - 56);
    paint::source(cr, hex(0xf2c230));
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    MascotInk::ellipse(cr, hx + 72, hy - 52, 6, 6);
    MascotInk::fillShaded(cr, hex(0xf2c230), hy - 58, hy - 46, 2);
    MascotInk::ellipse(cr, hx, hy - 100, 5, 4);
    MascotInk::fillShaded(cr, hex(0xf2c230), hy - 104, hy - 96, 1.5);
    // The waving glove beside the chin, on the side that faces the screen.
    const double gx = hx - 112, gy = hy + 64;
    cairo_save(cr);
    cairo_translate(cr, gx, gy);
    cairo_rotate(cr, -0.35);
    cairo_scale(cr, -1, 1);
    for (int f = 0; f < 4; ++f) {
        cairo_new_path(cr);
        paint::roundedRect(cr, -19 + f * 10, -44 + std::abs(f - 1.5) * 4, 10, 34, 5);
        MascotInk::fillShaded(cr, hex(0xffffff), -44, -10, 2.5);
    }
    cairo_new_path(cr);
    paint::roundedRect(cr, -40, -18, 22, 11, 5);
    MascotInk::fillShaded(cr, hex(0xffffff), -18, -7, 2.5);
    cairo_new_path(cr);
    paint::roundedRect(cr, -22, -20, 44, 38, 14);
    MascotInk::fillShaded(cr, hex(0xffffff), -20, 18, 2.5);
    cairo_new_path(cr);
    paint::roundedRect(cr, -18, 14, 36, 12, 5);
    MascotInk::fillShaded(cr, hex(0xf0f0f0), 14, 26, 2.5);
    cairo_restore(cr);
}

void drawFirstZumbel(const std::string& dir) {
    ClipBuilder clip("FirstZumbel", 0, 0);
    // The box covers the head, the cap and the glove, in the figure's own coordinates.
    cairo_t* cr = MascotInk::frame(clip, 100, 65, 290, 270);
    drawMascot(cr);
    clip.write(clipPath(dir, "FirstZumbel"));
}

// Stars fly out of the logo, spin, flare and fade; the last frame is empty, the clip's resting look.
void drawStars(const std::string& dir) {
    constexpr int kBurst = 25;
    struct Spark {
        double x0, y0, dx, dy, r, spin, delay;
    };
    const Spark sparks[] = {
        {260, 110, -190, -60, 22, 1.2, 0}, {260, 110, 170, -80, 18, -1.5, 1},
        {260, 110, 230, 60, 26, 1.0, 2},   {260, 110, -150, 120, 16, -1.1, 1},
        {260, 110, 40, 170, 20, 1.4, 3},   {260, 110, -40, -90, 14, -1.8, 2},
        {260, 110, 330, -20, 15, 1.6, 4},  {260, 110, -220, 30, 19, -1.3, 3},
        {260, 110, 120, 140, 13, 2.0, 5},  {260, 110, 90, -100, 17, -1.0, 4},
        {260, 110, -100, 190, 15, 1.2, 6}, {260, 110, 400, 120, 21, -1.4, 5},
    };
    struct Placed {
        double x, y, size, angle, alpha;
    };
    auto place = [&](const Spark& s, int f, Placed& out) {
        const double t = (f - s.delay) / (kBurst - 1 - s.delay);
        if (t < 0)
            return false;
        const double ease = 1 - (1 - t) * (1 - t);
        const double size = s.r * (t < 0.35 ? t / 0.35 : 1.0 - 0.5 * (t - 0.35) / 0.65);
        out = {s.x0 + s.dx * ease, s.y0 + s.dy * ease, std::max(1.0, size), s.spin * t * M_PI,
               t < 0.7 ? 1.0 : std::max(0.0, 1 - (t - 0.7) / 0.3)};
        return true;
    };
    ClipBuilder clip("StarStartAnimation", 800, 480);
    for (int f = 0; f < kBurst; ++f) {
        // Each cell covers only the stars of its frame, so the atlas stays small.
        double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
        Placed p{};
        for (const auto& s : sparks) {
            if (!place(s, f, p))
                continue;
            const double reach = p.size * 1.6 + 4;
            x0 = std::min(x0, p.x - reach);
            y0 = std::min(y0, p.y - reach);
            x1 = std::max(x1, p.x + reach);
            y1 = std::max(y1, p.y + reach);
        }
        if (x1 < x0) {
            clip.emptyFrame();
            continue;
        }
        const int left = static_cast<int>(std::floor(x0)), top = static_cast<int>(std::floor(y0));
        const int w = static_cast<int>(std::ceil(x1)) - left, h = static_cast<int>(std::ceil(y1)) - top;
        cairo_t* cr = clip.newFrame(w, h, left, top);
        cairo_translate(cr, -left, -top);
        for (const auto& s : sparks) {
            if (!place(s, f, p))
                continue;
            cairo_push_group(cr);
            goldStar(cr, p.x, p.y, p.size, p.angle, 1);
            cairo_pop_group_to_source(cr);
            cairo_paint_with_alpha(cr, p.alpha);
        }
    }
    clip.emptyFrame();
    clip.write(clipPath(dir, "StarStartAnimation"));
}

// The games the covers show, each with its own colours and emblem.
enum class Game { Maker, Vorlik, Pelvar, Molvex, Harnoq };

struct CoverStyle {
    std::uint32_t top, bottom, banner;
    const char* name;
};

CoverStyle styleOf(Game g) {
    switch (g) {
    case Game::Maker:
        return {0x3b4a6b, 0x151b2b, 0x0b0f1a, "Vorlik Games"};
    case Game::Vorlik:
        return {0x2f9a52, 0x0f4a25, 0x0a3319, "Vorlik"};
    case Game::Pelvar:
        return {0xf5a142, 0xb2451a, 0x6e250a, "Pelvar Vorlik"};
    case Game::Molvex:
        return {0x3cc4c9, 0x14606e, 0x0a3a44, "Molvex Trendal"};
    case Game::Harnoq:
        return {0xd8474f, 0x6b1020, 0x3f0812, "Harnoq"};
    }
    return {0x777777, 0x333333, 0x111111, ""};
}

void hexagon(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_path(cr);
    for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3 + M_PI / 6;
        if (i == 0)
            cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

// The emblem of a game, drawn in a box of side s centred at (cx, cy).
void emblem(cairo_t* cr, const FontSet& fonts, Game g, double cx, double cy, double s) {
    switch (g) {
    case Game::Maker: {
        // A tile of four small cards, the maker's mark.
        for (int i = 0; i < 4; ++i)
            miniCard(cr, fonts, cx - s * 0.36 + (i % 2) * s * 0.38, cy - s * 0.42 + (i / 2) * s * 0.44,
                     s * 0.3, s * 0.4, (i % 2 == 0 ? -0.12 : 0.12), i % 2 == 0 ? "V" : "G", i == 1 || i == 2);
        break;
    }
    case Game::Vorlik: {
        const char* values[] = {"10", "A", "K"};
        for (int i = 0; i < 3; ++i)
            miniCard(cr, fonts, cx - s * 0.2, cy - s * 0.38, s * 0.4, s * 0.56, (i - 1) * 0.35, values[i],
                     i != 1);
        break;
    }
    case Game::Pelvar: {
        // A sun with rays over a pawn.
        for (int i = 0; i < 12; ++i) {
            const double a = i * M_PI / 6;
            cairo_new_path(cr);
            cairo_move_to(cr, cx + s * 0.22 * std::cos(a), cy - s * 0.1 + s * 0.22 * std::sin(a));
            cairo_line_to(cr, cx + s * 0.45 * std::cos(a), cy - s * 0.1 + s * 0.45 * std::sin(a));
            cairo_set_source_rgba(cr, 1, 0.95, 0.7, 0.8);
            cairo_set_line_width(cr, s * 0.04);
            cairo_stroke(cr);
        }
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy - s * 0.1, s * 0.2, 0, 2 * M_PI);
        paint::fillVertical(cr, cy - s * 0.3, cy + s * 0.1, hex(0xfff3b0), hex(0xf7b733));
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy + s * 0.02, s * 0.1, 0, 2 * M_PI);
        cairo_move_to(cr, cx - s * 0.08, cy + s * 0.08);
        cairo_line_to(cr, cx + s * 0.08, cy + s * 0.08);
        cairo_line_to(cr, cx + s * 0.18, cy + s * 0.36);
        cairo_line_to(cr, cx - s * 0.18, cy + s * 0.36);
        cairo_close_path(cr);
        paint::fillVertical(cr, cy - s * 0.1, cy + s * 0.36, hex(0x7a3a14), hex(0x3a1a06));
        break;
    }
    case Game::Molvex: {
        // A honeycomb of coloured tiles.
        const std::uint32_t colours[] = {0xf2c230, 0xffffff, 0xe45a9a, 0x8fe3ff,
                                         0xf08a24, 0xffffff, 0x2e9e4f};
        const double r = s * 0.15;
        const double pts[7][2] = {{0, 0},        {1.73, 0},   {-1.73, 0},  {0.87, -1.5},
                                  {-0.87, -1.5}, {0.87, 1.5}, {-0.87, 1.5}};
        for (int i = 0; i < 7; ++i) {
            hexagon(cr, cx + pts[i][0] * r, cy + pts[i][1] * r, r * 0.92);
            const Rgb c = hex(colours[i]);
            paint::fillVertical(cr, cy - s * 0.4, cy + s * 0.4, paint::lighten(c, 0.2),
                                paint::darken(c, 0.2));
            cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
        }
        break;
    }
    case Game::Harnoq: {
        // A crown.
        cairo_new_path(cr);
        cairo_move_to(cr, cx - s * 0.36, cy + s * 0.22);
        cairo_line_to(cr, cx - s * 0.4, cy - s * 0.2);
        cairo_line_to(cr, cx - s * 0.18, cy);
        cairo_line_to(cr, cx, cy - s * 0.32);
        cairo_line_to(cr, cx + s * 0.18, cy);
        cairo_line_to(cr, cx + s * 0.4, cy - s * 0.2);
        cairo_line_to(cr, cx + s * 0.36, cy + s * 0.22);
        cairo_close_path(cr);
        paint::fillVertical(cr, cy - s * 0.32, cy + s * 0.22, hex(0xfff0a0), hex(0xd08a10));
        cairo_set_source_rgba(cr, 0.4, 0.22, 0, 1);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        for (double dx : {-0.4, 0.0, 0.4}) {
            cairo_new_path(cr);
            cairo_arc(cr, cx + dx * s, cy - (dx == 0.0 ? 0.34 : 0.22) * s, s * 0.045, 0, 2 * M_PI);
            paint::source(cr, hex(0xffffff));
            cairo_fill(cr);
        }
        cairo_new_path(cr);
        paint::roundedRect(cr, cx - s * 0.36, cy + s * 0.24, s * 0.72, s * 0.1, 3);
        paint::fillVertical(cr, cy + s * 0.24, cy + s * 0.34, hex(0xffe27a), hex(0xb8760c));
        break;
    }
    }
}

// A game cover: rounded card with a gradient, a soft light, the emblem and the name on a banner.
void cover(cairo_t* cr, const FontSet& fonts, Game g, double w, double h) {
    const CoverStyle st = styleOf(g);
    const double r = std::min(w, h) * 0.1;
    paint::softShadow(cr, 1, 3, w - 2, h - 2, r, 4, 0.5);
    cairo_new_path(cr);
    paint::roundedRect(cr, 0, 0, w, h, r);
    paint::fillVertical(cr, 0, h, hex(st.top), hex(st.bottom));
    cairo_save(cr);
    cairo_clip(cr);
    cairo_pattern_t* glow = cairo_pattern_create_radial(w * 0.5, h * 0.3, 0, w * 0.5, h * 0.3, w * 0.7);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 1, 0.35);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 1, 1, 0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    const double bannerH = h * 0.26;
    emblem(cr, fonts, g, w / 2, (h - bannerH) / 2 + 2, std::min(w, h - bannerH) * 0.92);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, h - bannerH, w, bannerH);
    paint::source(cr, hex(st.banner), 0.85);
    cairo_fill(cr);
    paint::TextStyle ts;
    ts.size = std::min(bannerH * 0.52, 20.0);
    ts.fill = hex(0xffffff);
    ts.shadow = 1.5;
    // The name keeps clear of the tile's rim and edges on both sides, its shadow included.
    paint::textFit(cr, fonts, ts, st.name, w / 2 - ts.shadow / 2, h - bannerH / 2, paint::Align::Centre,
                   w - 2 * kLabelMargin - ts.shadow);
    cairo_restore(cr);
    cairo_new_path(cr);
    paint::roundedRect(cr, 1, 1, w - 2, h - 2, r);
    paint::source(cr, hex(0xffffff), 0.85);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void drawCovers(const std::string& dir) {
    FontSet fonts;
    struct Item {
        const char* name;
        Game game;
        int w, h;
    };
    const Item items[] = {
        {"Screen9_Main", Game::Maker, 140, 150},     {"Screen9_Vorlik", Game::Vorlik, 140, 150},
        {"Screen9_Pelvar", Game::Pelvar, 140, 150},  {"Screen9_Molvex", Game::Molvex, 140, 150},
        {"Screen9_Harnoq", Game::Harnoq, 140, 150},  {"GoToMolvexTrendal", Game::Molvex, 100, 90},
        {"GoToPelvarVorlik", Game::Pelvar, 100, 90},
    };
    for (const auto& it : items) {
        ClipBuilder clip(it.name, it.w, it.h);
        cover(boxFrame(clip, it.w, it.h), fonts, it.game, it.w, it.h);
        clip.write(clipPath(dir, it.name));
    }
}

// The dimmed screen of a pause cover.
void dim(cairo_t* cr, double alpha) {
    cairo_rectangle(cr, 0, 0, 800, 480);
    cairo_set_source_rgba(cr, 0.02, 0.04, 0.1, alpha);
    cairo_fill(cr);
}

constexpr paint::Rgb kSpinnerGold{1, 0.86, 0.4};

void drawPauses(const std::string& dir) {
    // The ad pause is a small badge at the top centre, so the screen below stays readable and reachable
    // for the moment it shows.
    constexpr int kBadge = 56;
    constexpr double kBadgeX = 372, kBadgeY = 6;
    ClipBuilder ad("InitializationPicture", 800, 480, 16);
    for (int f = 0; f < 12; ++f) {
        cairo_t* cr = ad.newFrame(kBadge + 8, kBadge + 8, kBadgeX - 4, kBadgeY - 4);
        cairo_translate(cr, 4, 4);
        paint::softShadow(cr, 0, 1, kBadge, kBadge, 14, 3, 0.4);
        cairo_new_path(cr);
        paint::roundedRect(cr, 0, 0, kBadge, kBadge, 14);
        cairo_set_source_rgba(cr, 0.05, 0.08, 0.16, 0.78);
        cairo_fill(cr);
        paint::dotRing(cr, kBadge / 2.0, kBadge / 2.0, 17, f, kSpinnerGold, 0.21);
    }
    ad.setLoop(true);
    ad.write(clipPath(dir, "InitializationPicture"));

    // The quit pause dims the whole screen for its moment, which also keeps taps off the screens below.
    ClipBuilder quit("ExitPausePicture", 800, 480);
    cairo_t* cr = quit.newFrame(800, 480);
    dim(cr, 0.45);
    paint::dotRing(cr, 400, 240, 26, 0, kSpinnerGold, 0.21);
    quit.write(clipPath(dir, "ExitPausePicture"));
}

const Registrar title("menu-title", drawTitle);
const Registrar mascot("menu-mascot", drawFirstZumbel);
const Registrar stars("menu-stars", drawStars);
const Registrar covers("menu-covers", drawCovers);
const Registrar pauses("menu-pauses", drawPauses);

} // namespace
} // namespace artgen
