#pragma once

#include "ClipBuilder.h"

namespace artgen {

// Draws the mascot's mouths. The computer mascot's clip holds the resting mouths and other looks below
// frame 201, the talking phrase frames (with their remark in the frame's speech bubble) from 201 on, and
// the two joke faces 333 and 334. The player's clip holds the looks only.
class MascotMouthPainter {
  public:
    static constexpr int kComputerMouths = 448;
    static constexpr int kPlayerMouths = 106;
    static constexpr int kFps = 10;

    static void computerMouths(ClipBuilder& b);
    static void playerMouths(ClipBuilder& b);
};

} // namespace artgen
