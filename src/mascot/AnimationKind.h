#pragma once

namespace mascot {

// The fixed animations that every remark of the mascot is played with: each has its own pose, start
// steps and timed steps (see AnimationPlayer).
enum class AnimationKind {
    Happy,
    HappyRecreation,
    Sad,
    SadRecreation,
    Angry,
    Hik,
    GiveMeTheMoney,
    Help,
    Hrrrrrr,
};

} // namespace mascot
