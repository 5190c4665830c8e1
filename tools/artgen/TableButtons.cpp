// The table's own buttons, whose frames carry game state rather than a language:
//  Ok6Button (both tables' OK): 1 ready, 2 pulsing once a card is chosen (3 to 30 lit), 31 idle
//    (greyed); without its word, which the table lays over it as a caption;
//  Exit6Button / Exit7Button: 1 the running match's exit, 2 the after-match look (a pulsing way out);
//  Music6Button: 1 sound on, 2 sound off; ShowZumbel6Button: 1 mascot shown, 2 hidden (every mascot
//  toggle of the game uses it); OkHandButton (settings): 1 the computer's hands shown, 2 fast play;
//  ZumbelOpponents: the opponent plaque, 2 to 4 the difficulty (one to three stars), 5 to 14 the
//  tournament levels 1 to 10 (a cup and the number), frame 1 nothing.
#include "CaptionButton.h"
#include "ClipBuilder.h"
#include "FontSet.h"
#include "Paint.h"

#include <cmath>
#include <string>

namespace artgen {
namespace {

constexpr int kMargin = 5;

cairo_t* buttonCell(ClipBuilder& clip, bool first, int w, int h) {
    cairo_t* cr = first ? clip.newFrame(w + 2 * kMargin, h + 2 * kMargin, -kMargin, -kMargin)
                        : clip.addCell(w + 2 * kMargin, h + 2 * kMargin, -kMargin, -kMargin);
    cairo_translate(cr, kMargin, kMargin);
    return cr;
}

// OK's word is a caption laid over it by each table (one frame per language), since its frames carry the
// button's state.
void drawOk(const std::string& dir) {
    FontSet fonts;
    constexpr int w = 96, h = 44;
    const std::string word;
    ClipBuilder clip("Ok6Button", w, h);
    drawCaptionButton(buttonCell(clip, true, w, h), fonts, word, w, h, "green");
    for (int i = 0; i < 10; ++i) {
        cairo_t* cr = buttonCell(clip, i == 0, w, h);
        const double s = 1 + 0.05 * std::sin(i * 2 * M_PI / 10);
        cairo_translate(cr, w / 2.0, h / 2.0);
        cairo_scale(cr, s, s);
        cairo_translate(cr, -w / 2.0, -h / 2.0);
        drawCaptionButton(cr, fonts, word, w, h, "green", i < 5);
    }
    clip.setLoop(true);
    while (clip.frameCount() < 30)
        drawCaptionButton(buttonCell(clip, true, w, h), fonts, word, w, h, "green", true);
    cairo_t* cr = buttonCell(clip, true, w, h);
    cairo_push_group(cr);
    drawCaptionButton(cr, fonts, word, w, h, "grey");
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.6);
    clip.write(dir + "/clips/Ok6Button.vclip");
}

// A round glossy icon button of diameter d with its top-left corner at the origin.
void roundButton(cairo_t* cr, double d, std::uint32_t top, std::uint32_t bottom, double glow = 0) {
    const double r = d / 2;
    if (glow > 0) {
        for (int i = 6; i >= 1; --i) {
            cairo_new_path(cr);
            cairo_arc(cr, r, r, r + i * 1.2, 0, 2 * M_PI);
            cairo_set_source_rgba(cr, 1, 0.85, 0.3, 0.12 * glow);
            cairo_fill(cr);
        }
    }
    paint::softShadow(cr, 1, 2.5, d - 2, d - 2, r - 1, 3, 0.45);
    cairo_new_path(cr);
    cairo_arc(cr, r, r, r - 1, 0, 2 * M_PI);
    paint::fillVertical(cr, 0, d, paint::hex(top), paint::hex(bottom));
    paint::source(cr, paint::hex(0xffffff), 0.9);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, r, r * 0.62);
    cairo_scale(cr, 1, 0.6);
    cairo_arc(cr, 0, 0, r * 0.72, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.22);
    cairo_fill(cr);
}

void whiteStroke(cairo_t* cr, double width) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// An open door with an arrow leaving through it.
void exitIcon(cairo_t* cr, double d) {
    const double s = d / 52;
    cairo_save(cr);
    cairo_scale(cr, s, s);
    cairo_new_path(cr);
    cairo_move_to(cr, 30, 15);
    cairo_line_to(cr, 30, 12);
    cairo_line_to(cr, 16, 12);
    cairo_line_to(cr, 16, 40);
    cairo_line_to(cr, 30, 40);
    cairo_line_to(cr, 30, 37);
    whiteStroke(cr, 3);
    cairo_move_to(cr, 22, 26);
    cairo_line_to(cr, 40, 26);
    cairo_move_to(cr, 34, 20);
    cairo_line_to(cr, 40, 26);
    cairo_line_to(cr, 34, 32);
    whiteStroke(cr, 3.4);
    cairo_restore(cr);
}

void drawExit(const std::string& dir) {
    constexpr int d = 52;
    for (const char* name : {"Exit6Button", "Exit7Button"}) {
        ClipBuilder clip(name, d, d);
        cairo_t* cr = buttonCell(clip, true, d, d);
        roundButton(cr, d, 0xf0685a, 0xa8201a);
        exitIcon(cr, d);
        for (int i = 0; i < 12; ++i) {
            cr = buttonCell(clip, i == 0, d, d);
            roundButton(cr, d, 0xffd66b, 0xc9861a, 0.5 + 0.5 * std::cos(i * 2 * M_PI / 12));
            exitIcon(cr, d);
        }
        clip.setLoop(true);
        clip.write(dir + "/clips/" + name + ".vclip");
    }
}

void speaker(cairo_t* cr, bool on) {
    cairo_new_path(cr);
    cairo_move_to(cr, 13, 21);
    cairo_line_to(cr, 20, 21);
    cairo_line_to(cr, 28, 13);
    cairo_line_to(cr, 28, 39);
    cairo_line_to(cr, 20, 31);
    cairo_line_to(cr, 13, 31);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_fill(cr);
    if (on) {
        for (int k = 0; k < 2; ++k) {
            cairo_new_path(cr);
            cairo_arc(cr, 28, 26, 6 + k * 6, -0.8, 0.8);
            whiteStroke(cr, 2.6);
        }
    } else {
        cairo_move_to(cr, 32, 20);
        cairo_line_to(cr, 42, 32);
        cairo_move_to(cr, 42, 20);
        cairo_line_to(cr, 32, 32);
        whiteStroke(cr, 3);
    }
}

// A small round robot face, the mascot's button; crossed out when the mascot is hidden.
void mascotFace(cairo_t* cr, bool shown) {
    cairo_new_path(cr);
    paint::roundedRect(cr, 14, 15, 24, 21, 6);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_fill(cr);
    cairo_move_to(cr, 26, 15);
    cairo_line_to(cr, 26, 10);
    whiteStroke(cr, 2);
    cairo_arc(cr, 26, 9, 2.4, 0, 2 * M_PI);
    cairo_fill(cr);
    for (double x : {21.0, 31.0}) {
        cairo_arc(cr, x, 24, 2.6, 0, 2 * M_PI);
        paint::source(cr, paint::hex(0x1d5fb8));
        cairo_fill(cr);
    }
    cairo_move_to(cr, 21, 30);
    cairo_curve_to(cr, 24, 33, 28, 33, 31, 30);
    paint::source(cr, paint::hex(0x1d5fb8));
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    if (!shown) {
        cairo_move_to(cr, 12, 40);
        cairo_line_to(cr, 40, 12);
        cairo_set_source_rgba(cr, 0.85, 0.1, 0.1, 1);
        cairo_set_line_width(cr, 4);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
}

// An open hand: the palm and four fingers with the thumb, the hands that play at normal speed.
void openHand(cairo_t* cr) {
    cairo_new_path(cr);
    paint::roundedRect(cr, 17, 24, 19, 17, 6);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_fill(cr);
    for (int k = 0; k < 4; ++k) {
        cairo_new_path(cr);
        paint::roundedRect(cr, 17 + k * 5, 11 + (k == 0 || k == 3 ? 3 : 0), 4, 16, 2);
        cairo_fill(cr);
    }
    cairo_move_to(cr, 18, 33);
    cairo_line_to(cr, 11, 25);
    whiteStroke(cr, 4.4);
}

// Two arrow heads: fast play.
void fastForward(cairo_t* cr) {
    for (const double x : {12.0, 26.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, 15);
        cairo_line_to(cr, x + 14, 26);
        cairo_line_to(cr, x, 37);
        cairo_close_path(cr);
        cairo_set_source_rgba(cr, 1, 1, 1, 1);
        cairo_fill(cr);
    }
}

void drawToggles(const std::string& dir) {
    constexpr int d = 52;
    ClipBuilder music("Music6Button", d, d);
    for (const bool on : {true, false}) {
        cairo_t* cr = buttonCell(music, true, d, d);
        roundButton(cr, d, on ? 0x5aa8f0 : 0x9aa3ae, on ? 0x1f5fb8 : 0x59616c);
        speaker(cr, on);
    }
    music.write(dir + "/clips/Music6Button.vclip");
    ClipBuilder mascot("ShowZumbel6Button", d, d);
    for (const bool shown : {true, false}) {
        cairo_t* cr = buttonCell(mascot, true, d, d);
        roundButton(cr, d, shown ? 0x7fd8c0 : 0x9aa3ae, shown ? 0x1c8a74 : 0x59616c);
        mascotFace(cr, shown);
    }
    mascot.write(dir + "/clips/ShowZumbel6Button.vclip");
    ClipBuilder hands("OkHandButton", d, d);
    for (const bool shown : {true, false}) {
        cairo_t* cr = buttonCell(hands, true, d, d);
        roundButton(cr, d, shown ? 0x5aa8f0 : 0xffb04a, shown ? 0x1f5fb8 : 0xc0620e);
        if (shown)
            openHand(cr);
        else
            fastForward(cr);
    }
    hands.write(dir + "/clips/OkHandButton.vclip");
}

// A gold cup of height s centred at (cx, cy): bowl, two handles, stem and foot.
void trophy(cairo_t* cr, double cx, double cy, double s) {
    const double top = cy - s / 2, bowlH = s * 0.5;
    cairo_new_path(cr);
    for (double side : {-1.0, 1.0}) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + side * s * 0.3, top + bowlH * 0.35, s * 0.13, 0, 2 * M_PI);
    }
    cairo_set_source_rgba(cr, 0.55, 0.35, 0.05, 1);
    cairo_set_line_width(cr, s * 0.06);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - s * 0.3, top);
    cairo_line_to(cr, cx + s * 0.3, top);
    cairo_curve_to(cr, cx + s * 0.3, top + bowlH, cx + s * 0.12, top + bowlH, cx + s * 0.06, top + bowlH);
    cairo_line_to(cr, cx + s * 0.06, top + s * 0.78);
    cairo_line_to(cr, cx + s * 0.2, top + s * 0.86);
    cairo_line_to(cr, cx + s * 0.2, top + s);
    cairo_line_to(cr, cx - s * 0.2, top + s);
    cairo_line_to(cr, cx - s * 0.2, top + s * 0.86);
    cairo_line_to(cr, cx - s * 0.06, top + s * 0.78);
    cairo_line_to(cr, cx - s * 0.06, top + bowlH);
    cairo_curve_to(cr, cx - s * 0.12, top + bowlH, cx - s * 0.3, top + bowlH, cx - s * 0.3, top);
    cairo_close_path(cr);
    paint::fillVertical(cr, top, top + s, paint::hex(0xfff0a0), paint::hex(0xc98a12));
    cairo_set_source_rgba(cr, 0.4, 0.25, 0.02, 1);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

void drawOpponentPlaque(const std::string& dir) {
    FontSet fonts;
    constexpr int w = 150, h = 56;
    ClipBuilder clip("ZumbelOpponents", w, h);
    clip.emptyFrame();
    for (int f = 2; f <= 14; ++f) {
        cairo_t* cr = buttonCell(clip, true, w, h);
        const bool tournament = f >= 5;
        paint::softShadow(cr, 1, 2, w - 2, h - 2, 12, 3, 0.45);
        cairo_new_path(cr);
        paint::roundedRect(cr, 0.75, 0.75, w - 1.5, h - 1.5, 12);
        paint::fillVertical(cr, 0, h, tournament ? paint::hex(0x5b2d86) : paint::hex(0x2b3f66),
                            tournament ? paint::hex(0x2a1242) : paint::hex(0x141f36));
        paint::source(cr, paint::hex(0xe8c15a));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        cairo_save(cr);
        cairo_translate(cr, 2, 3);
        mascotFace(cr, true);
        cairo_restore(cr);
        if (!tournament) {
            for (int s = 0; s <= f - 2; ++s)
                paint::goldStar(cr, 72 + s * 26, h / 2.0, 11);
        } else {
            const int level = f - 4;
            // A cup beside the level's number: the plaque carries no word of a language.
            trophy(cr, 82, h / 2.0, 30);
            paint::TextStyle st;
            st.size = 28;
            st.fill = paint::hex(0xffd24a);
            st.outline = 2;
            paint::text(cr, fonts, st, std::to_string(level), 120, h / 2.0, paint::Align::Centre);
        }
    }
    clip.write(dir + "/clips/ZumbelOpponents.vclip");
}

const Registrar ok("Ok6Button", drawOk);
const Registrar exits("Exit6Button", drawExit);
const Registrar toggles("Music6Button", drawToggles);
const Registrar plaque("ZumbelOpponents", drawOpponentPlaque);

} // namespace
} // namespace artgen
