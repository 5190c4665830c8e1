#pragma once

#include "ClipBuilder.h"

namespace artgen {

// Draws the mascot's headwear: caps, hats, helmets, crowns, ears and hairstyles. The player's clip is the
// first 52 frames of the computer mascot's 76, so a costume frame looks the same on both figures.
class MascotCapPainter {
  public:
    static constexpr int kComputerCaps = 76;
    static constexpr int kPlayerCaps = 52;

    static void caps(ClipBuilder& b, int count);
};

} // namespace artgen
