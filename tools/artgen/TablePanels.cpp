// The two-player table's screen art and result panel, one frame per table background B (2 to 7):
//  Screen6: frame B - 1, the score rail along the left edge and the stock's place at the right edge;
//  Screen6Result: the deal result (frame 1 + 3 (B - 2)), the match won by the player (2 + 3 (B - 2)) or by
//  the computer (3 + 3 (B - 2)), and the training deal result (19 + 3 (B - 2)). The panel is drawn at its
//  place on the screen (the clip stands at 0, 0); the big totals belong centred at x 400 with their tops
//  at y 168 (the player) and y 248 (the computer).
#include "ClipBuilder.h"
#include "FontSet.h"
#include "Paint.h"
#include "PanelArt.h"
#include "Suits.h"

#include <cmath>
#include <string>

namespace artgen {
namespace {

using paint::Rgb;

void drawScreen6(const std::string& dir) {
    ClipBuilder clip("Screen6", 800, 480);
    for (int b = 0; b < 6; ++b) {
        cairo_t* cr = clip.newFrame(800, 480);
        const Rgb tint = panels::tint(b);
        panels::rail(cr, 4, 4, 96, 472, tint, 0.42);
        cairo_move_to(cr, 14, 240);
        cairo_line_to(cr, 90, 240);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.18);
        cairo_stroke(cr);
        panels::robotIcon(cr, 82, 222, 22, paint::Rgb{1, 1, 1});
        panels::personIcon(cr, 82, 258, 22, paint::Rgb{1, 1, 1});
        // The stock's bay at the right edge.
        panels::stockBay(cr, 768, 132, 40, 114, 8);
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
    const Rgb tint = panels::tint(b);
    panels::box(cr, x, y, w, h, tint);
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
            panels::personIcon(cr, x + 68, ry, 36, icon);
        else
            panels::robotIcon(cr, x + 68, ry, 36, icon);
        if (seat == 1)
            paint::text(cr, fonts, st, "Zumbel", x + 98, ry, paint::Align::Left);
        if (winner)
            panels::stars(cr, x + w - 90, ry);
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
