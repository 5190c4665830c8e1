#pragma once

#include "platform/UrlOpener.h"

namespace platform::sdl {

// Hands the address to the system's browser or store app.
class SdlUrlOpener final : public UrlOpener {
  public:
    void open(const std::string& url) override;
};

} // namespace platform::sdl
