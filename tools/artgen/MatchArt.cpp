// The online match screen's own pictures, whose frames carry no language:
//  MainClock: the move clock's face, 52 x 52 (top left): 1-8 the hand in eighths, 9 time up (red), 10 idle;
//  ServerIdentification: the room's signal, 40 x 24 (top left): frame f shows the ticks since the last
//  room message, full green bars on 1 fading to one red bar by 38;
//  ChatInMatch: the chat button, 52 x 52 (top left): 1 idle, 2 blinking (loops);
//  ChatInMatchUnreaded: the unread badge, 24 x 24 (top left): 1 nothing, n the count n - 1 (n to 10);
//  MultiResult: the result panel (screen): 1 + 3(B - 2) draw, 2 + 3(B - 2) won, 3 + 3(B - 2) lost for
//  table background B 2-7 (the panel at (150, 60) 500 x 340; no words: captions and totals lie over it);
//  19-36 empty; 37 and 38 the first and second deal's badge, 39 the match's start badge (at the top
//  centre, (340, 8) 120 x 44).
#include "ClipBuilder.h"
#include "FontSet.h"
#include "Paint.h"

#include <cmath>
#include <string>

namespace artgen {
namespace {

using paint::hex;

std::string clipPath(const std::string& dir, const std::string& name) {
    return dir + "/clips/" + name + ".vclip";
}

void badgeBack(cairo_t* cr, double w, double h, paint::Rgb top, paint::Rgb bottom) {
    cairo_new_path(cr);
    paint::roundedRect(cr, 2, 2, w - 4, h - 4, std::min(w, h) / 4);
    paint::fillVertical(cr, 2, h - 2, top, bottom);
    cairo_fill_preserve(cr);
    paint::source(cr, hex(0xffffff));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

void drawClock(const std::string& dir) {
    ClipBuilder clip("MainClock", 52, 52);
    for (int f = 1; f <= 10; ++f) {
        cairo_t* cr = clip.newFrame(52, 52);
        const bool up = f == 9, idle = f == 10;
        cairo_new_path(cr);
        cairo_arc(cr, 26, 26, 23, 0, 2 * M_PI);
        paint::source(cr, up ? hex(0xd83a2a) : idle ? hex(0x8a96a4) : hex(0xf4f1e6));
        cairo_fill_preserve(cr);
        paint::source(cr, hex(0x203040));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        if (f <= 8) {
            // The time gone as a slice, and the hand at its edge.
            cairo_new_path(cr);
            cairo_move_to(cr, 26, 26);
            cairo_arc(cr, 26, 26, 19, -M_PI / 2, -M_PI / 2 + f * M_PI / 4);
            cairo_close_path(cr);
            paint::source(cr, hex(0xf0a020), 0.55);
            cairo_fill(cr);
        }
        const double a = -M_PI / 2 + (f <= 8 ? f * M_PI / 4 : 0);
        cairo_new_path(cr);
        cairo_move_to(cr, 26, 26);
        cairo_line_to(cr, 26 + 17 * std::cos(a), 26 + 17 * std::sin(a));
        paint::source(cr, hex(0x203040));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    clip.write(clipPath(dir, "MainClock"));
}

void drawSignal(const std::string& dir) {
    ClipBuilder clip("ServerIdentification", 40, 24);
    for (int f = 1; f <= 38; ++f) {
        cairo_t* cr = clip.newFrame(40, 24);
        const double age = (f - 1) / 37.0;
        const int lit = std::max(1, 5 - static_cast<int>(age * 5));
        const paint::Rgb on{age, 1 - 0.7 * age, 0.2};
        for (int b = 0; b < 5; ++b) {
            const double h = 5 + b * 4;
            cairo_new_path(cr);
            cairo_rectangle(cr, 2 + b * 7.5, 22 - h, 5, h);
            paint::source(cr, b < lit ? on : hex(0x50606a), b < lit ? 1 : 0.6);
            cairo_fill(cr);
        }
    }
    clip.write(clipPath(dir, "ServerIdentification"));
}

void bubble(cairo_t* cr, double glow) {
    cairo_new_path(cr);
    paint::roundedRect(cr, 5, 7, 42, 30, 10);
    cairo_move_to(cr, 16, 36);
    cairo_line_to(cr, 12, 47);
    cairo_line_to(cr, 26, 36);
    paint::source(cr, paint::Rgb{0.25 + 0.7 * glow, 0.55 + 0.4 * glow, 0.9});
    cairo_fill_preserve(cr);
    paint::source(cr, hex(0xffffff));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    for (int d = 0; d < 3; ++d) {
        cairo_new_path(cr);
        cairo_arc(cr, 17 + d * 9, 22, 3, 0, 2 * M_PI);
        paint::source(cr, hex(0xffffff));
        cairo_fill(cr);
    }
}

void drawChat(const std::string& dir) {
    FontSet fonts;
    {
        ClipBuilder clip("ChatInMatch", 52, 52, 8);
        bubble(clip.newFrame(52, 52), 0);
        bubble(clip.newFrame(52, 52), 1);
        for (const double g : {0.6, 0.2, 0.6})
            bubble(clip.addCell(52, 52), g);
        clip.setLoop(true);
        clip.write(clipPath(dir, "ChatInMatch"));
    }
    {
        ClipBuilder clip("ChatInMatchUnreaded", 24, 24);
        clip.emptyFrame();
        for (int n = 1; n <= 9; ++n) {
            cairo_t* cr = clip.newFrame(24, 24);
            cairo_new_path(cr);
            cairo_arc(cr, 12, 12, 10.5, 0, 2 * M_PI);
            paint::source(cr, hex(0xd8302a));
            cairo_fill_preserve(cr);
            paint::source(cr, hex(0xffffff));
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            paint::TextStyle st;
            st.size = 14;
            paint::text(cr, fonts, st, n == 9 ? "9+" : std::to_string(n), 12, 12, paint::Align::Centre);
        }
        clip.write(clipPath(dir, "ChatInMatchUnreaded"));
    }
}

void resultPanel(ClipBuilder& clip, int kind, int background) {
    const paint::Rgb tops[] = {hex(0x7a8694), hex(0xf2c040), hex(0x3c6fb0)};
    const paint::Rgb bottoms[] = {hex(0x3a4450), hex(0xa06a10), hex(0x152e58)};
    cairo_t* cr = clip.newFrame(500, 340, 150, 60);
    paint::softShadow(cr, 6, 6, 488, 328, 24, 6, 0.45);
    cairo_new_path(cr);
    paint::roundedRect(cr, 4, 4, 492, 332, 24);
    paint::fillVertical(cr, 4, 336, tops[kind], bottoms[kind]);
    cairo_fill_preserve(cr);
    paint::source(cr, hex(0xffffff));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // The felt's own colour as a strip, so each table background keeps its look under the panel.
    const paint::Rgb felts[] = {hex(0x2f8a4a), hex(0x2f5fa0), hex(0xa03030),
                                hex(0x8a5a2a), hex(0x4a5560), hex(0x6a2a6a)};
    cairo_new_path(cr);
    cairo_rectangle(cr, 40, 292, 420, 10);
    paint::source(cr, felts[background], 0.9);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, 40, 110, 420, 44);
    paint::source(cr, hex(0x000000), 0.25);
    cairo_fill(cr);
    if (kind == 1)
        for (const double x : {70.0, 430.0})
            paint::goldStar(cr, x, 132, 18);
}

void drawResult(const std::string& dir) {
    ClipBuilder clip("MultiResult", 800, 480);
    for (int background = 0; background < 6; ++background)
        for (int kind = 0; kind < 3; ++kind)
            resultPanel(clip, kind, background);
    while (clip.frameCount() < 36)
        clip.emptyFrame();
    for (int badge = 0; badge < 3; ++badge) {
        cairo_t* cr = clip.newFrame(120, 44, 340, 8);
        badgeBack(cr, 120, 44, hex(0x3c8fd6), hex(0x174a80));
        if (badge < 2) {
            // Two card backs, the first deal's lit, or both for the second.
            for (int d = 0; d < 2; ++d) {
                cairo_new_path(cr);
                paint::roundedRect(cr, 38 + d * 26, 8, 20, 28, 4);
                paint::source(cr, d <= badge ? hex(0xf2c040) : hex(0x8aa0b8));
                cairo_fill(cr);
            }
        } else {
            paint::goldStar(cr, 60, 22, 15);
        }
    }
    clip.write(clipPath(dir, "MultiResult"));
}

const Registrar clock("match-clock", drawClock);
const Registrar signal("match-signal", drawSignal);
const Registrar chat("match-chat", drawChat);
const Registrar result("match-result", drawResult);

} // namespace
} // namespace artgen
