// The two-player table's screen art and result panel, one frame per table background B (2 to 7):
//  Screen6: frame B - 1, the score rail along the left edge and the stock's place at the right edge;
//  Screen6Result: the deal result (frame 1 + 3 (B - 2)), the match won by the player (2 + 3 (B - 2)) or by
//  the computer (3 + 3 (B - 2)), and the training deal result (19 + 3 (B - 2)). The panel is drawn at its
//  place on the screen (the clip stands at 0, 0); the big totals belong centred at x 400 with their tops
//  at y 168 (the player) and y 248 (the computer).
#include "ClipBuilder.h"
#include "FontSet.h"
#include "Paint.h"
#include "Suits.h"

#include <cmath>
#include <string>

namespace artgen {
namespace {

using paint::Rgb;

const std::uint32_t kTints[6] = {0x0e4424, 0x0d2c55, 0x4c0d16, 0x4a2c14, 0x1b232c, 0x2e0f40};

void personIcon(cairo_t* cr, double cx, double cy, double s, Rgb c) {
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

void drawScreen6(const std::string& dir) {
    ClipBuilder clip("Screen6", 800, 480);
    for (int b = 0; b < 6; ++b) {
        cairo_t* cr = clip.newFrame(800, 480);
        const Rgb tint = paint::hex(kTints[b]);
        // Score rail.
        cairo_new_path(cr);
        paint::roundedRect(cr, 4, 4, 96, 472, 14);
        paint::source(cr, paint::darken(tint, 0.45), 0.42);
        cairo_fill_preserve(cr);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.14);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        cairo_move_to(cr, 14, 240);
        cairo_line_to(cr, 90, 240);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.18);
        cairo_stroke(cr);
        robotIcon(cr, 82, 222, 22, paint::Rgb{1, 1, 1});
        personIcon(cr, 82, 258, 22, paint::Rgb{1, 1, 1});
        // The stock's bay at the right edge.
        cairo_new_path(cr);
        paint::roundedRect(cr, 768, 132, 40, 114, 8);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.22);
        cairo_fill_preserve(cr);
        const double dash[] = {5, 4};
        cairo_set_dash(cr, dash, 2, 0);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.3);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
        cairo_set_dash(cr, nullptr, 0, 0);
    }
    clip.write(dir + "/clips/Screen6.vclip");
}

enum class Kind { Deal, Won, Lost, Training };

// Where the panel's parts lie. The mascot stands over the top centre of the panel (x 335 to 505, down to
// y 165 with its hand and speech bubble), so that band holds only decoration and everything a player
// reads lies below it. The words come from captions laid over the panel by the table, one per language.
constexpr double kPanelX = 150, kPanelY = 60, kPanelW = 500, kPanelH = 340;
constexpr double kRibbonTop = 170, kRibbonH = 44;
const double kRowY[2] = {250, 314};

// The spotlight the mascot stands in, with a suit pip in each top corner of the panel.
void stageTop(cairo_t* cr, Rgb tint) {
    cairo_save(cr);
    cairo_new_path(cr);
    paint::roundedRect(cr, kPanelX, kPanelY, kPanelW, kPanelH, 22);
    cairo_clip(cr);
    cairo_pattern_t* spot = cairo_pattern_create_radial(400, kPanelY + 10, 10, 400, kPanelY + 10, 150);
    cairo_pattern_add_color_stop_rgba(spot, 0, 1, 0.95, 0.75, 0.32);
    cairo_pattern_add_color_stop_rgba(spot, 1, 1, 0.95, 0.75, 0);
    cairo_set_source(cr, spot);
    cairo_paint(cr);
    cairo_pattern_destroy(spot);
    cairo_restore(cr);
    const suits::Suit pips[4] = {suits::Spades, suits::Hearts, suits::Diamonds, suits::Clubs};
    const double px[4] = {kPanelX + 52, kPanelX + 110, kPanelX + kPanelW - 110, kPanelX + kPanelW - 52};
    for (int i = 0; i < 4; ++i) {
        const Rgb c = suits::isRed(pips[i]) ? paint::hex(0xe05a5a) : paint::lighten(tint, 0.55);
        suits::pip(cr, pips[i], px[i], kPanelY + 62 + (i == 1 || i == 2 ? -14 : 0), 30, c);
    }
}

void resultPanel(cairo_t* cr, const FontSet& fonts, int b, Kind kind) {
    constexpr double x = kPanelX, y = kPanelY, w = kPanelW, h = kPanelH;
    const Rgb tint = paint::hex(kTints[b]);
    paint::softShadow(cr, x + 2, y + 6, w - 4, h - 4, 22, 10, 0.6);
    cairo_new_path(cr);
    paint::roundedRect(cr, x, y, w, h, 22);
    paint::fillVertical(cr, y, y + h, paint::lighten(tint, 0.18), paint::darken(tint, 0.35));
    paint::source(cr, paint::hex(0xe8c15a));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_new_path(cr);
    paint::roundedRect(cr, x + 8, y + 8, w - 16, h - 16, 16);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.18);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    stageTop(cr, tint);

    // The title ribbon; its words are the title caption of the kind.
    Rgb ribbon = paint::hex(0x2f6fd0);
    if (kind == Kind::Won)
        ribbon = paint::hex(0xe0a020);
    else if (kind == Kind::Lost)
        ribbon = paint::hex(0xb02a2a);
    else if (kind == Kind::Training)
        ribbon = paint::hex(0x3a9a5a);
    constexpr double top = kRibbonTop, mid = kRibbonTop + kRibbonH / 2, bottom = kRibbonTop + kRibbonH;
    cairo_new_path(cr);
    cairo_move_to(cr, x + 62, top);
    cairo_line_to(cr, x + w - 62, top);
    cairo_line_to(cr, x + w - 42, mid);
    cairo_line_to(cr, x + w - 62, bottom);
    cairo_line_to(cr, x + 62, bottom);
    cairo_line_to(cr, x + 42, mid);
    cairo_close_path(cr);
    paint::fillVertical(cr, top, bottom, paint::lighten(ribbon, 0.25), paint::darken(ribbon, 0.2));
    paint::source(cr, paint::hex(0xffffff), 0.8);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);

    // The two score rows; the big totals are laid over them at x 400, and the player's row takes its
    // name from a caption. The computer's name is the same in every language.
    paint::TextStyle st;
    st.size = 18;
    st.outline = 1.5;
    st.outlineColour = paint::hex(0x141414);
    st.fill = paint::hex(0xffffff);
    for (int seat = 0; seat < 2; ++seat) {
        const double ry = kRowY[seat];
        cairo_new_path(cr);
        paint::roundedRect(cr, x + 30, ry - 28, w - 60, 56, 14);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
        cairo_fill(cr);
        const bool winner = (kind == Kind::Won && seat == 0) || (kind == Kind::Lost && seat == 1);
        const Rgb icon = winner ? paint::hex(0xffd24a) : paint::hex(0xffffff);
        if (seat == 0)
            personIcon(cr, x + 68, ry, 36, icon);
        else
            robotIcon(cr, x + 68, ry, 36, icon);
        if (seat == 1)
            paint::text(cr, fonts, st, "Zumbel", x + 98, ry, paint::Align::Left);
        if (winner) {
            for (int k = 0; k < 3; ++k) {
                const double cx = x + w - 90 + k * 22, cy = ry;
                cairo_new_path(cr);
                for (int i = 0; i < 10; ++i) {
                    const double a = -M_PI / 2 + i * M_PI / 5, rr = i % 2 == 0 ? 10 : 4.5;
                    cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
                }
                cairo_close_path(cr);
                paint::source(cr, paint::hex(0xffd24a));
                cairo_fill(cr);
            }
        }
    }
}

void drawResult(const std::string& dir) {
    FontSet fonts;
    ClipBuilder clip("Screen6Result", 800, 480);
    for (int f = 1; f <= 36; ++f) {
        const int b = ((f - 1) % 18) / 3;
        const int k = (f - 1) % 3;
        Kind kind = k == 0 ? Kind::Deal : (k == 1 ? Kind::Won : Kind::Lost);
        if (f >= 19) {
            if (k != 0) {
                clip.emptyFrame();
                continue;
            }
            kind = Kind::Training;
        }
        cairo_t* cr = clip.newFrame(520, 370, 140, 50);
        cairo_translate(cr, -140, -50);
        resultPanel(cr, fonts, b, kind);
    }
    clip.write(dir + "/clips/Screen6Result.vclip");
}

const Registrar screen("Screen6", drawScreen6);
const Registrar result("Screen6Result", drawResult);

} // namespace
} // namespace artgen
