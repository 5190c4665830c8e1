#pragma once

#include <string>

namespace platform {

// Sound playback of the sounds packed with the app (sounds/<name>.wav).
class Audio {
  public:
    virtual ~Audio() = default;
    virtual void play(const std::string& name) = 0;
    virtual void stopAll() = 0;
};

} // namespace platform
