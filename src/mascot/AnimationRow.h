#pragma once

#include "mascot/AnimationKind.h"
#include "mascot/FurtherChange.h"

#include <vector>

namespace mascot {

// What one remark plays: an animation kind, the phrase frames for the mouth, the hand gestures and the
// further part changes.
struct AnimationRow {
    AnimationKind kind = AnimationKind::HappyRecreation;
    std::vector<int> mouth;
    std::vector<int> hand;
    std::vector<FurtherChange> further;
};

} // namespace mascot
