// The computer's hands: the carrying hand with its thumb (the thumb is a separate clip drawn over the
// card) and the two taking hands that sweep captured cards off the table.
#include "ClipBuilder.h"
#include "RobotHand.h"

namespace artgen {
namespace {

// The carrying hand's origin is the carried card's centre; the arm reaches up past the top of the screen.
void drawCarryingHand(const std::string& dir) {
    ClipBuilder hand("HandPlayer", 60, 80);
    cairo_t* cr = hand.newFrame(90, 450, -45, -430);
    cairo_translate(cr, 45, 430);
    RobotHand(0, false).drawCarrying(cr, 0, -60, -440);
    hand.write(dir + "/clips/HandPlayer.vclip");

    ClipBuilder thumb("HandPlayerThumb", 30, 30);
    cr = thumb.newFrame(40, 40, -25, -60);
    cairo_translate(cr, 25, 60);
    RobotHand::drawThumb(cr, -14, -52);
    thumb.write(dir + "/clips/HandPlayerThumb.vclip");
}

// Origin at the middle between the two hands (the clip stands at x 400); frame 1 both hands, 2 the left,
// 3 the right. Each frame flexes its fingers in a short loop.
void drawTakingHands(const std::string& dir) {
    constexpr double kSpread = 150, kPalmY = 60, kArmTop = -440, kWidth = 110;
    constexpr int kTop = -430, kBottom = 190;
    ClipBuilder clip("RobotTwoHands", 480, kBottom - kTop);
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
    clip.write(dir + "/clips/RobotTwoHands.vclip");
}

const Registrar carrying("HandPlayer", drawCarryingHand);
const Registrar taking("RobotTwoHands", drawTakingHands);

} // namespace
} // namespace artgen
