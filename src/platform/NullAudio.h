/*
 * Accepts each sound request and does nothing, keeping no state.
 */
#pragma once

#include "platform/Audio.h"

namespace platform {

// Silence.
class NullAudio final : public Audio {
  public:
    void play(const std::string&) override {}
    void stopAll() override {}
};

} // namespace platform
