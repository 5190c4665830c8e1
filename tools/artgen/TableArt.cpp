// The table's hand and tally clips under the names start-up makes them by: the carrying hand and its thumb
// for the seats (upright for the top and side seats, turned over for the bottom seat), the computer's two
// taking hands, and the tabla tallies of the player's and the opponents' side.
#include "ClipBuilder.h"
#include "NumberClip.h"
#include "RobotHand.h"

namespace artgen {
namespace {

// The carrying hand's origin is the carried card's centre; `inverted` mirrors it top to bottom, so the arm
// reaches up from below the screen.
void drawHand(const std::string& dir, const char* name, bool inverted) {
    ClipBuilder hand(name, 60, 80);
    cairo_t* cr = hand.newFrame(90, 450, -45, inverted ? -20 : -430);
    cairo_translate(cr, 45, inverted ? 20 : 430);
    if (inverted)
        cairo_scale(cr, 1, -1);
    RobotHand(0, false).drawCarrying(cr, 0, -60, -440);
    hand.write(dir + "/clips/" + name + ".vclip");
}

void drawThumb(const std::string& dir, const char* name, bool inverted) {
    ClipBuilder thumb(name, 30, 30);
    cairo_t* cr = thumb.newFrame(40, 40, -25, inverted ? 20 : -60);
    cairo_translate(cr, 25, inverted ? -20 : 60);
    if (inverted)
        cairo_scale(cr, 1, -1);
    RobotHand::drawThumb(cr, -14, -52);
    thumb.write(dir + "/clips/" + name + ".vclip");
}

void drawHands(const std::string& dir) {
    drawHand(dir, "Hand", false);
    drawHand(dir, "HandInv", true);
    drawThumb(dir, "HandThumb", false);
    drawThumb(dir, "HandThumbInv", true);
}

// Origin between the two hands; frame 1 both hands, 2 the left one, 3 the right one, fingers flexing.
void drawTakesHand(const std::string& dir) {
    constexpr double kSpread = 150, kPalmY = 60, kArmTop = -440, kWidth = 110;
    constexpr int kTop = -430, kBottom = 190;
    ClipBuilder clip("TakesHand", 480, kBottom - kTop);
    const double flex[] = {0.0, 0.12, 0.25, 0.12};
    for (int frame = 0; frame < 3; ++frame) {
        const double left = frame == 2 ? 0 : -240, right = frame == 1 ? 0 : 240;
        const int w = static_cast<int>(right - left);
        for (int cell = 0; cell < 4; ++cell) {
            cairo_t* cr = cell == 0 ? clip.newFrame(w, kBottom - kTop, left, kTop)
                                    : clip.addCell(w, kBottom - kTop, left, kTop);
            cairo_translate(cr, -left, -kTop);
            if (frame != 2)
                RobotHand(flex[cell], false).drawTaking(cr, -kSpread, kPalmY, kArmTop, kWidth);
            if (frame != 1)
                RobotHand(flex[cell], true).drawTaking(cr, kSpread, kPalmY, kArmTop, kWidth);
        }
        clip.setLoop(true);
    }
    clip.write(dir + "/clips/TakesHand.vclip");
}

// Tabla tallies up to 60 (a deal has at most 48 moves).
void drawTallies(const std::string& dir) {
    makeNumberClip(dir, "TableLinkePlayer", 60, "tally");
    makeNumberClip(dir, "TableLinke", 60, "tally");
}

const Registrar hands("TableHands", drawHands);
const Registrar takesHand("TakesHand", drawTakesHand);
const Registrar tallies("TableTallies", drawTallies);

} // namespace
} // namespace artgen
