#pragma once

#include "mascot/AnimationRow.h"

#include <string>

namespace mascot {

// The mascot's repertoire: the remark of every label, the 67 idle "Recreation" bodies and the four
// "Bored" bodies. The tables are built once on first use and never change.
class SpecialAnimationTable {
  public:
    static constexpr int kRecreationIds = 67;
    static constexpr int kBoredBodies = 4;

    // The row of a label (exact text, case counts); nullptr when the label has none.
    static const AnimationRow* label(const std::string& name);
    // The body of a Recreation id 0..66; ids outside are clamped.
    static const AnimationRow& recreation(int id);
    // The body of a Bored pick 0..3; picks outside are clamped.
    static const AnimationRow& bored(int pick);
    // Every label that has a row, for tests and tools.
    static std::vector<std::string> labels();
};

} // namespace mascot
