// The printed backdrops of the statistics, settings and tournament screens: frame 1 English, frame 2
// Serbian. Each is drawn at the screen's origin over the plain menu backdrop (Background frame 1) and
// holds only its panels, title and labels; the numbers, pictures and buttons are the screens' own
// controls, placed where these labels leave room for them.
//  Screen3Backdrop: the match table (columns won, lost, share won at x 250, 350, 450; rows easy, normal,
//    hard, tournament at y 128 + 44 k) and the side column (total share, tournament completed, rank, with
//    their numbers centred at x 660, y 120, 196 and 272);
//  Screen4Backdrop: the table mode row (three areas 88 x 42 from (250, 84), 92 apart), the mascot row
//    label, the difficulty column title, the titles of the table, deck and card back previews and the
//    frame around the table preview (160 x 96 at (585, 90));
//  Screen5Backdrop: the title and the strip behind the nine level buttons (y 62 to 146).
#include "ClipBuilder.h"
#include "FontSet.h"
#include "MenuLabels.h"

#include <string>

namespace artgen {
namespace {

namespace L = menulabels;

struct Text {
    const char* en;
    const char* sr;
    const char* of(int language) const { return language == 1 ? en : sr; }
};

std::string clipPath(const std::string& dir, const std::string& name) {
    return dir + "/clips/" + name + ".vclip";
}

void drawStatistics(const std::string& dir) {
    FontSet fonts;
    ClipBuilder clip("Screen3Backdrop", 800, 480);
    const Text title{"Statistics", "Statistika"};
    const Text heads[] = {{"Won", "Pobede"}, {"Lost", "Porazi"}, {"% won", "% pobeda"}};
    const Text rows[] = {
        {"Easy", "Lako"}, {"Normal", "Srednje"}, {"Hard", "Teško"}, {"Tournament", "Turnir"}};
    const Text side[] = {
        {"Total won %", "Ukupno pobeda %"}, {"Tournament done %", "Turnir završen %"}, {"Rank", "Rang"}};
    for (int language = 1; language <= 2; ++language) {
        cairo_t* cr = clip.newFrame(800, 480);
        L::title(cr, fonts, title.of(language), 400, 30);
        L::panel(cr, 20, 60, 500, 236);
        for (int r = 0; r < 4; ++r) {
            const double y = 128 + 44 * r;
            if (r % 2 == 0)
                L::stripe(cr, 30, y - 19, 480, 38);
            L::label(cr, fonts, rows[r].of(language), 42, y, 22, -1, 150);
        }
        for (int c = 0; c < 3; ++c)
            L::label(cr, fonts, heads[c].of(language), 250 + 100 * c, 88, 18, 0, 96);
        L::panel(cr, 540, 60, 240, 236);
        for (int i = 0; i < 3; ++i)
            L::label(cr, fonts, side[i].of(language), 660, 90 + 76 * i, 18, 0, 224);
    }
    clip.write(clipPath(dir, "Screen3Backdrop"));
}

void drawSettings(const std::string& dir) {
    FontSet fonts;
    ClipBuilder clip("Screen4Backdrop", 800, 480);
    const Text title{"Settings", "Podešavanja"};
    const Text modes[] = {{"2 players", "2 igrača"}, {"4 players", "4 igrača"}, {"2 vs 2", "2 na 2"}};
    const Text players{"Players", "Igrači"}, mascot{"Mascot", "Maskota"}, difficulty{"Difficulty", "Težina"};
    const Text table{"Table", "Sto"}, cards{"Cards", "Karte"}, back{"Card back", "Poleđina"};
    for (int language = 1; language <= 2; ++language) {
        cairo_t* cr = clip.newFrame(800, 480);
        L::title(cr, fonts, title.of(language), 400, 30);
        // The middle column: table mode, target, sound, hands, mascot.
        L::panel(cr, 240, 56, 290, 318);
        L::label(cr, fonts, players.of(language), 385, 71, 15, 0, 270);
        for (int m = 0; m < 3; ++m) {
            const double x = 250 + 92 * m;
            L::stripe(cr, x, 84, 88, 42);
            L::label(cr, fonts, modes[m].of(language), x + 44, 105, 16, 0, 82);
        }
        for (const double y : {142.0, 200.0, 258.0, 316.0})
            L::stripe(cr, 248, y, 274, 50);
        L::label(cr, fonts, mascot.of(language), 335, 341, 26, 0, 166);
        // The difficulties on the left, under the mascot's corner.
        L::panel(cr, 25, 222, 200, 190);
        L::label(cr, fonts, difficulty.of(language), 125, 238, 17, 0, 180);
        // Table background, deck style and card back on the right.
        L::panel(cr, 538, 68, 250, 368);
        L::label(cr, fonts, table.of(language), 663, 80, 15, 0, 230);
        L::frame(cr, 583, 88, 164, 100);
        L::label(cr, fonts, cards.of(language), 663, 206, 15, 0, 230);
        L::label(cr, fonts, back.of(language), 663, 323, 15, 0, 230);
    }
    clip.write(clipPath(dir, "Screen4Backdrop"));
}

void drawTournament(const std::string& dir) {
    FontSet fonts;
    ClipBuilder clip("Screen5Backdrop", 800, 480);
    const Text title{"Tournament", "Turnir"};
    for (int language = 1; language <= 2; ++language) {
        cairo_t* cr = clip.newFrame(800, 480);
        L::title(cr, fonts, title.of(language), 400, 28);
        L::panel(cr, 18, 52, 764, 108);
    }
    clip.write(clipPath(dir, "Screen5Backdrop"));
}

const Registrar statistics("Screen3Backdrop", drawStatistics);
const Registrar settings("Screen4Backdrop", drawSettings);
const Registrar tournament("Screen5Backdrop", drawTournament);

} // namespace
} // namespace artgen
