#include "platform/sdl/SdlUrlOpener.h"

#include <SDL.h>

namespace platform::sdl {

void SdlUrlOpener::open(const std::string& url) {
    if (url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0)
        SDL_OpenURL(url.c_str());
}

} // namespace platform::sdl
