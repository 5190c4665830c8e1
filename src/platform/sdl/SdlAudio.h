#pragma once

#include "platform/Audio.h"
#include "platform/sdl/SdlContext.h"

#include <map>
#include <string>

struct Mix_Chunk;

namespace platform::sdl {

// Plays sounds/<name>.wav from the asset folder with SDL_mixer, each file loaded once. Without an audio
// device it stays silent.
class SdlAudio final : public Audio {
  public:
    explicit SdlAudio(std::string assetDir);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void play(const std::string& name) override;
    void stopAll() override;
    bool isOpen() const { return open_; }

  private:
    SdlContext context_;
    std::string dir_;
    bool open_ = false;
    std::map<std::string, Mix_Chunk*> chunks_;
};

} // namespace platform::sdl
