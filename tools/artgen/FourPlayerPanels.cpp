// The four-player table's screen art and result boards, by table background B (2 to 7):
//  Screen7: frames 1 to 6 (B - 1) in individual play, 8 to 13 (B + 6) in pairs play (seats 0 and 2
//  against 1 and 3); frames 7 and 14 are empty. The score rail at the bottom left labels the four match
//  counters (x 20, tops at y 362, 390, 418, 446) or the two pair counters (tops at y 403 and 457), whose
//  names the table lays over it as captions (from x 57, tops at y 404 and 458); the stock's corner is at the
//  top left, and each seat's edge carries its colour. Screen7x4Result (individual) and Screen7DoubleResult
//  (pairs): 5 frames per background, the deal result on 1 + 5 (B - 2) and the match won by seat w on 2 + w +
//  5 (B - 2). It carries no words of a language: the table lays the title, the seat names and the tap hint
//  over it as captions. Its title ribbon lies below the mascot's place at the top. Its four cells take the
//  big totals (`Numer` at scale 0.8) centred at the cell column x (280 or 520) with their tops at y 235 and
//  313: individual seats 0 and 1 on the first row, 2 and 3 on the second; pairs seats 0 and 2 on the first, 1
//  and 3 on the second.
#include "ClipBuilder.h"
#include "Paint.h"
#include "PanelArt.h"

#include <string>

namespace artgen {
namespace {

using paint::Rgb;

constexpr int kBackgrounds = 6;
constexpr int kFramesPerBackground = 5;
constexpr double kBoardX = 150, kBoardY = 120, kBoardW = 500, kBoardH = 292;
// The mascot stands over the board's top centre (x 335 to 505, down to y 165): the title lies below it.
constexpr double kRibbonTop = 170;
constexpr double kColumnX[2] = {280, 520};
constexpr double kRowY[2] = {266, 344};

Rgb sideColour(int seat, bool pairs) {
    if (!pairs)
        return seat == 0 ? paint::hex(0xffd24a) : paint::hex(0xcfd8e3);
    return seat % 2 == 0 ? paint::hex(0xffd24a) : paint::hex(0x6fb4ff);
}

// Where seat s sits on a board: its column and row.
void cellOf(int seat, bool pairs, int& column, int& row) {
    column = pairs ? seat / 2 : seat % 2;
    row = pairs ? seat % 2 : seat / 2;
}

void seatEdge(cairo_t* cr, int seat, Rgb colour) {
    double x = 0, y = 0, w = 0, h = 0;
    switch (seat) {
    case 0:
        x = 120, y = 474, w = 560, h = 6;
        break;
    case 1:
        x = 794, y = 110, w = 6, h = 260;
        break;
    case 2:
        x = 120, y = 0, w = 560, h = 6;
        break;
    default:
        x = 0, y = 110, w = 6, h = 230;
        break;
    }
    cairo_new_path(cr);
    paint::roundedRect(cr, x, y, w, h, 3);
    paint::source(cr, colour, 0.45);
    cairo_fill(cr);
}

void railIcon(cairo_t* cr, int seat, double cy, Rgb colour) {
    if (seat == 0)
        panels::personIcon(cr, 96, cy, 18, colour);
    else
        panels::robotIcon(cr, 96, cy, 18, colour);
}

void drawScreen7(const std::string& dir) {
    ClipBuilder clip("Screen7", 800, 480);
    for (int frame = 1; frame <= 2 * kBackgrounds + 2; ++frame) {
        const bool pairs = frame > kBackgrounds + 1;
        const int b = pairs ? frame - kBackgrounds - 2 : frame - 1;
        if (b < 0 || b >= kBackgrounds) {
            clip.emptyFrame();
            continue;
        }
        cairo_t* cr = clip.newFrame(800, 480);
        panels::rail(cr, 4, 360, 112, 116, panels::tint(b), 0.5);
        if (pairs) {
            // The pairs' names between counter and icon are captions (PairNameOurs, PairNameTheirs), so
            // they follow the language.
            const double rows[2] = {403 + 10, 457 + 10};
            for (int pair = 0; pair < 2; ++pair)
                railIcon(cr, pair, rows[pair], sideColour(pair, true));
        } else {
            for (int seat = 0; seat < 4; ++seat)
                railIcon(cr, seat, 362 + 28 * seat + 14, sideColour(seat, false));
        }
        // The stock's corner at the top left, and its counter's place beside it.
        panels::stockBay(cr, -12, -12, 78, 50, 10);
        for (int seat = 0; seat < 4; ++seat)
            seatEdge(cr, seat, sideColour(seat, pairs));
    }
    clip.write(dir + "/clips/Screen7.vclip");
}

enum class Kind { Deal, Won };

void boardFrame(cairo_t* cr, int b, bool pairs, Kind kind, int winner) {
    panels::box(cr, kBoardX, kBoardY, kBoardW, kBoardH, panels::tint(b));
    const bool humanSide = winner == 0 || (pairs && winner == 2);
    Rgb ribbon = paint::hex(0x2f6fd0);
    if (kind == Kind::Won)
        ribbon = humanSide ? paint::hex(0xe0a020) : paint::hex(0xb02a2a);
    panels::ribbon(cr, 400, kRibbonTop, 170, ribbon);

    // Each cell: its seat's icon with the seat's name below it (a caption), and the big total beside it.
    for (int seat = 0; seat < 4; ++seat) {
        int column = 0, row = 0;
        cellOf(seat, pairs, column, row);
        const double cx = kColumnX[column], cy = kRowY[row];
        const bool won = kind == Kind::Won && (pairs ? seat % 2 == winner % 2 : seat == winner);
        cairo_new_path(cr);
        paint::roundedRect(cr, cx - 112, cy - 38, 224, 76, 14);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
        cairo_fill_preserve(cr);
        paint::source(cr, pairs ? sideColour(seat, true) : paint::hex(0xffffff), won ? 0.9 : 0.25);
        cairo_set_line_width(cr, won ? 2.5 : 1);
        cairo_stroke(cr);
        const Rgb icon = won ? paint::hex(0xffd24a) : paint::hex(0xffffff);
        if (seat == 0)
            panels::personIcon(cr, cx - 84, cy - 8, 30, icon);
        else
            panels::robotIcon(cr, cx - 84, cy - 8, 30, icon);
        if (kind == Kind::Won && seat == winner)
            panels::stars(cr, cx + 42, cy - 28);
    }
}

void drawBoard(const std::string& dir, const char* name, bool pairs) {
    ClipBuilder clip(name, 800, 480);
    for (int b = 0; b < kBackgrounds; ++b) {
        for (int k = 0; k < kFramesPerBackground; ++k) {
            cairo_t* cr = clip.newFrame(static_cast<int>(kBoardW + 40), static_cast<int>(kBoardH + 40),
                                        kBoardX - 20, kBoardY - 14);
            cairo_translate(cr, -(kBoardX - 20), -(kBoardY - 14));
            boardFrame(cr, b, pairs, k == 0 ? Kind::Deal : Kind::Won, k - 1);
        }
    }
    clip.write(dir + "/clips/" + name + ".vclip");
}

void drawBoards(const std::string& dir) {
    drawBoard(dir, "Screen7x4Result", false);
    drawBoard(dir, "Screen7DoubleResult", true);
}

const Registrar screen("Screen7", drawScreen7);
const Registrar boards("Screen7x4Result", drawBoards);

} // namespace
} // namespace artgen
