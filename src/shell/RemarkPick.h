#pragma once

#include <initializer_list>

namespace platform {
class Random;
}

namespace shell {

// The mascot's remark on a tap, picked among a few labels by the game's pick rule. The pick is clamped,
// so a random source that misbehaves still names one of the labels.
class RemarkPick {
  public:
    static const char* among(platform::Random& random, std::initializer_list<const char*> labels);
};

} // namespace shell
