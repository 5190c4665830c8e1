/*
 * Paints one fixed 800x480 game scene, back to front, from clips loaded out of an asset folder and
 * saves it as a PNG. Cairo paints each draw over the earlier ones, so the order of the calls
 * decides what covers what. The caller picks only the backdrop and the card faces and backs; the
 * other frames and positions are constants, so two runs can be compared directly.
 */
#include "TablePreview.h"

#include "ClipFile.h"

#include <memory>

namespace artgen {

void TablePreview::render(const std::string& assetDir, const std::string& pngPath, int background, int deck,
                          int back) {
    // Maps a bare name to its file: with assetDir "out", "Card" loads out/clips/Card.vclip. Each
    // clip is owned by a local pointer and freed on return.
    auto clip = [&](const char* name) {
        return std::make_unique<ClipFile>(assetDir + "/clips/" + name + ".vclip");
    };
    const auto bg = clip("Background"), screen = clip("Screen6"), card = clip("Card"),
               mask = clip("CardMask");
    const auto total = clip("MatchPointsPicture"), tally = clip("TablePointsPicture"),
               game = clip("GamePointsPicture");
    const auto stock = clip("NumberWhite"), turn = clip("WhoIsFirst"), dealer = clip("WhoIsDealer");
    const auto ok = clip("Ok6Button"), cancel = clip("CancelSelectButton"), exitB = clip("Exit6Button");
    const auto music = clip("Music6Button"), mascot = clip("ShowZumbel6Button"), target = clip("PointsToWin");
    const auto hands = clip("RobotTwoHands"), hand = clip("HandPlayer"), thumb = clip("HandPlayerThumb");

    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 800, 480);
    cairo_t* cr = cairo_create(s);
    bg->draw(cr, background, 0, 0);
    screen->draw(cr, background - 1, 0, 0);
    // Faces sit in blocks of 55 frames: deck 1 starts at 56, so table card 38 is frame 94. Backs
    // start at 166, just after three such blocks (3 * 55 + 1).
    const int face = deck * 55 + 1, backFrame = 166 + back;
    // Seven cards in the scattered layout, a computer card being carried to the eighth slot.
    const double slots[8][3] = {{135, 178, -20}, {277, 160, 0},  {457, 170, 0},  {610, 172, 0},
                                {362, 204, -25}, {530, 205, 15}, {212, 209, 20}, {692, 187, -15}};
    const int tableCards[7] = {38, 4, 49, 22, 0, 43, 17};
    // Fills the first seven slots; the eighth stays empty for the carried card.
    for (int i = 0; i < 7; ++i) {
        card->draw(cr, face + tableCards[i], slots[i][0], slots[i][1], slots[i][2]);
        if (i == 1 || i == 3)
            mask->draw(cr, 2, slots[i][0], slots[i][1], slots[i][2]);
        if (i == 4)
            mask->draw(cr, 3, slots[i][0], slots[i][1], slots[i][2]);
    }
    for (int k = 0; k < 6; ++k) {
        card->draw(cr, k == 5 ? backFrame : backFrame, 146 + 101 * k, -34);
        const int mine[6] = {36, 47, 9, 2, 30, 51};
        // The second card is lifted 14 pixels, to y 392, which is why its mask below uses 392 and
        // not 406.
        card->draw(cr, face + mine[k], 146 + 101 * k, 406 - (k == 1 ? 14 : 0));
        if (k == 1)
            mask->draw(cr, 2, 146 + 101 * k, 392);
    }
    // Hand, card and thumb share one anchor, and the card must come between them to look gripped.
    hand->draw(cr, 1, 692, 110);
    card->draw(cr, face + 26, 692, 110, -8);
    thumb->draw(cr, 1, 692, 110);
    for (int i = 0; i < 4; ++i)
        card->draw(cr, backFrame, 810 + i * 0.5, 189 - i * 0.5);
    stock->draw(cr, 25, 752, 250);
    total->draw(cr, 42, 15, 370);
    total->draw(cr, 36, 10, 15);
    game->draw(cr, 12, 15, 410);
    game->draw(cr, 9, 10, 55);
    tally->draw(cr, 4, 10, 270);
    tally->draw(cr, 2, 10, 100);
    turn->draw(cr, 28, 0, 0);
    dealer->draw(cr, 3, 0, 0);
    target->draw(cr, 102, 660, 8);
    ok->draw(cr, 2, 694, 300);
    cancel->draw(cr, 1, 700, 350);
    exitB->draw(cr, 1, 740, 410);
    music->draw(cr, 1, 12, 200);
    mascot->draw(cr, 1, 12, 140);
    hands->draw(cr, 1, 400, -80);
    // The surface holds its own reference, so it outlives the context and can still be written.
    cairo_destroy(cr);
    cairo_surface_write_to_png(s, pngPath.c_str());
    cairo_surface_destroy(s);
}

} // namespace artgen
