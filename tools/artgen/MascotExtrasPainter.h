#pragma once

#include "ClipBuilder.h"

namespace artgen {

// Draws the mascot's accessories: sideburns, decorations (earrings, collars, ties), glasses and
// whiskers (moustaches and beards). Frame 1 is the empty reset frame; frame 2 is the default look, which
// for decorations, glasses and whiskers is "none".
class MascotExtrasPainter {
  public:
    static constexpr int kSideburns = 7;
    static constexpr int kDecorations = 9;
    static constexpr int kGlasses = 38;
    static constexpr int kWhiskers = 83;

    static void sideburns(ClipBuilder& b);
    static void decorations(ClipBuilder& b);
    static void glasses(ClipBuilder& b);
    static void whiskers(ClipBuilder& b);
};

} // namespace artgen
