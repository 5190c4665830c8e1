#pragma once

#include "ClipBuilder.h"

namespace artgen {

// Draws the mascot's face parts: head, eyes, eyelids, eyebrows and nose. Each call fills a whole part
// clip: frame 1 (the reset frame, empty) and then every look, all against the figure's origin.
class MascotFacePainter {
  public:
    static constexpr int kHeads = 7;
    static constexpr int kEyes = 67;
    static constexpr int kEyelids = 33;
    static constexpr int kEyebrows = 26;
    static constexpr int kNoses = 7;

    static void heads(ClipBuilder& b);
    static void eyes(ClipBuilder& b);
    static void eyelids(ClipBuilder& b);
    static void eyebrows(ClipBuilder& b);
    static void noses(ClipBuilder& b);
};

} // namespace artgen
