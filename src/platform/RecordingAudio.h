#pragma once

#include "platform/Audio.h"

#include <string>
#include <vector>

namespace platform {

// Remembers every sound asked for, for tests.
class RecordingAudio final : public Audio {
  public:
    void play(const std::string& name) override { played.push_back(name); }
    void stopAll() override { ++stops; }
    std::vector<std::string> played;
    int stops = 0;
};

} // namespace platform
