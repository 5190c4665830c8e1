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

void resultPanel(cairo_t* cr, const FontSet& fonts, int b, Kind kind) {
    constexpr double x = 150, y = 60, w = 500, h = 340;
    panels::box(cr, x, y, w, h, panels::tint(b));

    // Title ribbon.
    const char* en = "DEAL OVER";
    const char* sr = "Kraj deljenja";
    Rgb ribbon = paint::hex(0x2f6fd0);
    if (kind == Kind::Won) {
        en = "YOU WIN!";
        sr = "Pobeda!";
        ribbon = paint::hex(0xe0a020);
    } else if (kind == Kind::Lost) {
        en = "YOU LOSE";
        sr = "Poraz";
        ribbon = paint::hex(0xb02a2a);
    } else if (kind == Kind::Training) {
        en = "TRAINING";
        sr = "Trening";
        ribbon = paint::hex(0x3a9a5a);
    }
    panels::ribbon(cr, fonts, 400, y + 18, w / 2 - 70, en, sr, ribbon);
    paint::TextStyle st;
    st.outlineColour = paint::hex(0x141414);

    // The two score rows; the big totals are laid over them at x 400.
    const double rowY[2] = {205, 285};
    for (int seat = 0; seat < 2; ++seat) {
        cairo_new_path(cr);
        paint::roundedRect(cr, x + 30, rowY[seat] - 34, w - 60, 68, 14);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
        cairo_fill(cr);
        const bool winner = (kind == Kind::Won && seat == 0) || (kind == Kind::Lost && seat == 1);
        if (seat == 0)
            panels::personIcon(cr, x + 68, rowY[seat], 40,
                               winner ? paint::hex(0xffd24a) : paint::hex(0xffffff));
        else
            panels::robotIcon(cr, x + 68, rowY[seat], 40,
                              winner ? paint::hex(0xffd24a) : paint::hex(0xffffff));
        st.size = 18;
        st.outline = 1.5;
        st.fill = paint::hex(0xffffff);
        paint::text(cr, fonts, st, seat == 0 ? "You / Ti" : "Zumbel", x + 98, rowY[seat], paint::Align::Left);
        if (winner)
            panels::stars(cr, x + w - 90, rowY[seat]);
    }
    st.size = 15;
    st.outline = 1.2;
    st.fill = paint::hex(0xd8e4f0);
    paint::text(cr, fonts, st, "Tap to continue  ·  Dodirni za nastavak", 400, y + h - 26,
                paint::Align::Centre);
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
