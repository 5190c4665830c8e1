#pragma once

#include "base/SettingsState.h"
#include "platform/Audio.h"

#include <string>

namespace base {

// One packed sound of the game; it plays only while the sound setting is on.
class GameSound {
  public:
    GameSound(platform::Audio& audio, const SettingsState& settings, std::string name)
        : audio_(audio), settings_(settings), name_(std::move(name)) {}
    void play() const {
        if (settings_.ShowMusicId == 1)
            audio_.play(name_);
    }
    const std::string& name() const { return name_; }

  private:
    platform::Audio& audio_;
    const SettingsState& settings_;
    std::string name_;
};

} // namespace base
