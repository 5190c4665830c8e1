// The sign-in screen's own pictures, whose frames carry no language:
//  InformationMask: the waiting cover (screen origin): a dim veil over the form with a turning ring;
//  OnlyTextMessageMask: the frame over the message line (screen origin, a glass band at y 68-116 whose
//    middle stays clear, so the line reads through it);
//  Tvrdjava: the fortress (screen origin): 1 empty (resting), 2 the fortress at the right of the form
//    (tap: to the lobby), 3 the transition, one animation of about a second (the fortress grows, its gate
//    opens over the whole screen, then it fades) that stops on an empty cell;
//  ServiceLogo: the multiplayer service's badge (centred on its origin).
// The lobby choice's pictures:
//  Tvrdjava1-12: the room buttons (top left, 112 x 104): 1 the open look, 2 the empty look, each with the
//    room's number on a badge;
//  LobbyRefreshRequest: the turning waiting sign (centred on its origin, loops from frame 1);
//  LobbyMask: the cover over the room grid (screen origin, x 16-784, y 120-412);
//  OnlineUsersBack: the plaque under the number of users online (top left, 210 x 50, people at the left).
#include "ClipBuilder.h"
#include "FontSet.h"
#include "Paint.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

namespace artgen {
namespace {

using paint::hex;

std::string clipPath(const std::string& dir, const std::string& name) {
    return dir + "/clips/" + name + ".vclip";
}

void drawWaitingCover(const std::string& dir) {
    ClipBuilder clip("InformationMask", 800, 480, 16);
    for (int f = 0; f < 12; ++f) {
        cairo_t* cr = clip.newFrame(800, 480);
        cairo_rectangle(cr, 0, 0, 800, 480);
        cairo_set_source_rgba(cr, 0.03, 0.1, 0.2, 0.42);
        cairo_fill(cr);
        paint::dotRing(cr, 500, 330, 30, f, {1, 1, 1}, 0.2);
    }
    clip.setLoop(true);
    clip.write(clipPath(dir, "InformationMask"));
}

void drawMessageMask(const std::string& dir) {
    ClipBuilder clip("OnlyTextMessageMask", 800, 480);
    constexpr double x = 40, y = 68, w = 720, h = 48;
    cairo_t* cr = clip.newFrame(static_cast<int>(w) + 8, static_cast<int>(h) + 8, x - 4, y - 4);
    cairo_translate(cr, 4, 4);
    cairo_new_path(cr);
    paint::roundedRect(cr, 0, 0, w, h, 16);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // A gloss along the top edge only.
    cairo_new_path(cr);
    paint::roundedRect(cr, 6, 3, w - 12, h * 0.28, 10);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.18);
    cairo_fill(cr);
    clip.write(clipPath(dir, "OnlyTextMessageMask"));
}

// The fortress: walls with battlements, two towers, a gate; s scales it about its base centre (cx, by).
void fortress(cairo_t* cr, double cx, double by, double s, double gateOpen, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, cx, by);
    cairo_scale(cr, s, s);
    cairo_push_group(cr);
    auto block = [&](double x, double y, double w, double h) {
        cairo_new_path(cr);
        cairo_rectangle(cr, x, y, w, h);
        paint::fillVertical(cr, y, y + h, hex(0xc9b48a), hex(0x8a7450));
        paint::source(cr, hex(0x3d3020));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    };
    auto battlements = [&](double x, double y, double w) {
        for (double bx = x; bx + 12 <= x + w + 0.5; bx += 20)
            block(bx, y - 14, 12, 14);
    };
    block(-80, -110, 160, 110);
    battlements(-80, -110, 160);
    for (const double side : {-1.0, 1.0}) {
        block(side * 95 - 25, -160, 50, 160);
        battlements(side * 95 - 25, -160, 50);
        cairo_new_path(cr);
        cairo_move_to(cr, side * 95 - 32, -174);
        cairo_line_to(cr, side * 95, -222);
        cairo_line_to(cr, side * 95 + 32, -174);
        cairo_close_path(cr);
        paint::fillVertical(cr, -222, -174, hex(0xe04a3a), hex(0x8c1f16));
        paint::source(cr, hex(0x3d1010));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        cairo_new_path(cr);
        cairo_move_to(cr, side * 95, -222);
        cairo_line_to(cr, side * 95, -246);
        cairo_line_to(cr, side * 95 + 22, -238);
        cairo_line_to(cr, side * 95, -232);
        paint::source(cr, hex(0xffd84a));
        cairo_fill(cr);
        // A window in each tower.
        cairo_new_path(cr);
        paint::roundedRect(cr, side * 95 - 7, -120, 14, 26, 7);
        paint::source(cr, hex(0x2a1e10));
        cairo_fill(cr);
    }
    // The gate: dark arch with two doors that swing open.
    cairo_new_path(cr);
    cairo_move_to(cr, -34, 0);
    cairo_line_to(cr, -34, -50);
    cairo_arc(cr, 0, -50, 34, M_PI, 2 * M_PI);
    cairo_line_to(cr, 34, 0);
    cairo_close_path(cr);
    paint::source(cr, hex(0xfff2b8));
    cairo_fill(cr);
    const double door = 34 * (1 - gateOpen);
    for (const double side : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_rectangle(cr, side < 0 ? -34 : 34 - door, -84, door, 84);
        paint::fillVertical(cr, -84, 0, hex(0x7a4a22), hex(0x4a2a10));
        cairo_fill(cr);
    }
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

void drawFortress(const std::string& dir) {
    ClipBuilder clip("Tvrdjava", 800, 480, 24);
    clip.emptyFrame();
    {
        cairo_t* cr = clip.newFrame(260, 270, 520, 190);
        fortress(cr, 130, 262, 0.95, 0, 1);
    }
    // Frame 3 is the transition as one animation that stops on its last, empty cell.
    constexpr int kSteps = 23;
    for (int i = 0; i < kSteps; ++i) {
        const double t = (i + 1) / static_cast<double>(kSteps);
        const double grow = 0.95 + 4.5 * t * t;
        const double open = std::min(1.0, t * 1.6);
        const double fade = t < 0.7 ? 1.0 : std::max(0.0, 1 - (t - 0.7) / 0.3);
        cairo_t* cr = i == 0 ? clip.newFrame(800, 480) : clip.addCell(800, 480);
        cairo_rectangle(cr, 0, 0, 800, 480);
        cairo_set_source_rgba(cr, 1, 0.95, 0.75, 0.5 * t * fade);
        cairo_fill(cr);
        const double cx = 650 + (400 - 650) * std::min(1.0, t * 1.4);
        const double by = 452 + 200 * t;
        fortress(cr, cx, by, grow, open, fade);
    }
    clip.addCell(1, 1);
    clip.write(clipPath(dir, "Tvrdjava"));
}

void drawServiceLogo(const std::string& dir) {
    FontSet fonts;
    constexpr int w = 300, h = 120;
    ClipBuilder clip("ServiceLogo", w, h);
    cairo_t* cr = clip.newFrame(w + 12, h + 12, -w / 2.0 - 6, -h / 2.0 - 6);
    cairo_translate(cr, 6, 6);
    paint::softShadow(cr, 0, 3, w, h, 24, 5, 0.45);
    cairo_new_path(cr);
    paint::roundedRect(cr, 0, 0, w, h, 24);
    paint::fillVertical(cr, 0, h, hex(0x2f7fc8), hex(0x123f73));
    cairo_fill_preserve(cr);
    paint::source(cr, hex(0xffffff));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // Two linked rings: players meeting through the service.
    for (const double dx : {-14.0, 14.0}) {
        cairo_new_path(cr);
        cairo_arc(cr, 58 + dx, 60, 24, 0, 2 * M_PI);
        paint::source(cr, dx < 0 ? hex(0xffd84a) : hex(0x9fe0ff));
        cairo_set_line_width(cr, 7);
        cairo_stroke(cr);
    }
    paint::TextStyle st;
    st.size = 34;
    st.fill = hex(0xffffff);
    st.shadow = 2;
    paint::textFit(cr, fonts, st, "Vorlik", 112, 46, paint::Align::Left, 170);
    st.size = 22;
    st.fill = hex(0xffe27a);
    paint::textFit(cr, fonts, st, "online", 114, 82, paint::Align::Left, 170);
    clip.write(clipPath(dir, "ServiceLogo"));
}

void roomButton(cairo_t* cr, FontSet& fonts, int n, bool open) {
    constexpr double w = 112, h = 104;
    cairo_new_path(cr);
    paint::roundedRect(cr, 2, 2, w - 4, h - 4, 14);
    if (open)
        paint::fillVertical(cr, 2, h - 2, hex(0x6fc3ff), hex(0x2a6fb8));
    else
        paint::fillVertical(cr, 2, h - 2, hex(0x6b7480), hex(0x3a4048));
    cairo_fill_preserve(cr);
    paint::source(cr, hex(open ? 0xffffff : 0x9aa3ad));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    fortress(cr, 60, 98, 0.33, open ? 0.4 : 0, open ? 1 : 0.38);
    cairo_new_path(cr);
    cairo_arc(cr, 22, 22, 16, 0, 2 * M_PI);
    paint::source(cr, hex(open ? 0xffd84a : 0x8a9098));
    cairo_fill_preserve(cr);
    paint::source(cr, hex(open ? 0x7a4a10 : 0x4a5058));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    paint::TextStyle st;
    st.size = 18;
    st.fill = hex(open ? 0x3d2400 : 0x262a30);
    paint::textFit(cr, fonts, st, std::to_string(n), 22, 22, paint::Align::Centre, 28);
}

void drawRoomButtons(const std::string& dir) {
    FontSet fonts;
    for (int n = 1; n <= 12; ++n) {
        const std::string name = "Tvrdjava" + std::to_string(n);
        ClipBuilder clip(name, 112, 104);
        for (const bool open : {true, false})
            roomButton(clip.newFrame(112, 104), fonts, n, open);
        clip.write(clipPath(dir, name));
    }
}

void drawLobbyWaiting(const std::string& dir) {
    {
        ClipBuilder clip("LobbyRefreshRequest", 80, 80, 16);
        for (int f = 0; f < 12; ++f) {
            cairo_t* cr = clip.newFrame(80, 80, -40, -40);
            paint::dotRing(cr, 40, 40, 30, f, {1, 1, 1}, 0.2);
        }
        clip.setLoop(true);
        clip.write(clipPath(dir, "LobbyRefreshRequest"));
    }
    {
        ClipBuilder clip("LobbyMask", 800, 480);
        constexpr double x = 16, y = 120, w = 768, h = 292;
        cairo_t* cr = clip.newFrame(static_cast<int>(w), static_cast<int>(h), x, y);
        cairo_new_path(cr);
        paint::roundedRect(cr, 0, 0, w, h, 18);
        cairo_set_source_rgba(cr, 0.03, 0.1, 0.2, 0.55);
        cairo_fill(cr);
        clip.write(clipPath(dir, "LobbyMask"));
    }
}

void drawOnlineUsersBack(const std::string& dir) {
    constexpr double w = 210, h = 50;
    ClipBuilder clip("OnlineUsersBack", static_cast<int>(w), static_cast<int>(h));
    cairo_t* cr = clip.newFrame(static_cast<int>(w), static_cast<int>(h));
    cairo_new_path(cr);
    paint::roundedRect(cr, 2, 2, w - 4, h - 4, 16);
    paint::fillVertical(cr, 2, h - 2, hex(0x2f7fc8), hex(0x123f73));
    cairo_fill_preserve(cr);
    paint::source(cr, hex(0xffffff));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Two people side by side: the players online.
    for (const auto& [cx, colour] : {std::pair{22.0, 0x9fe0ff}, std::pair{40.0, 0xffd84a}}) {
        paint::source(cr, hex(static_cast<std::uint32_t>(colour)));
        cairo_new_path(cr);
        cairo_arc(cr, cx, 18, 7, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_new_path(cr);
        cairo_arc(cr, cx, 40, 12, M_PI, 2 * M_PI);
        cairo_fill(cr);
    }
    clip.write(clipPath(dir, "OnlineUsersBack"));
}

const Registrar cover("online-waiting-cover", drawWaitingCover);
const Registrar mask("online-message-mask", drawMessageMask);
const Registrar tower("online-fortress", drawFortress);
const Registrar logo("online-service-logo", drawServiceLogo);
const Registrar rooms("lobby-room-buttons", drawRoomButtons);
const Registrar lobbyWait("lobby-waiting", drawLobbyWaiting);
const Registrar online("lobby-online-users", drawOnlineUsersBack);

} // namespace
} // namespace artgen
