#pragma once

#include <cstdint>

namespace platform::sdl {

// Keeps SDL and its image and font libraries initialised while any holder lives. Several app or test
// instances in one process share the one initialisation; the last holder to go shuts it down.
class SdlContext {
  public:
    // flags: extra SDL subsystems wanted (SDL_INIT_VIDEO, SDL_INIT_AUDIO ...), 0 for none.
    explicit SdlContext(std::uint32_t flags = 0);
    ~SdlContext();
    SdlContext(const SdlContext&) = delete;
    SdlContext& operator=(const SdlContext&) = delete;

    bool ok() const { return ok_; }

  private:
    std::uint32_t flags_;
    bool ok_ = false;
};

} // namespace platform::sdl
