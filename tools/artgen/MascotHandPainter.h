#pragma once

#include "ClipBuilder.h"

namespace artgen {

// Draws the mascot's floating cartoon glove: pointing, waving, counting, thumbs up, shrugs and the hand
// holding things (cards, food, tools, a microphone). The player's clip is the first 72 frames of the
// computer mascot's 165.
class MascotHandPainter {
  public:
    static constexpr int kComputerHands = 165;
    static constexpr int kPlayerHands = 72;
    static constexpr int kFps = 12;

    static void hands(ClipBuilder& b, int count);
};

} // namespace artgen
