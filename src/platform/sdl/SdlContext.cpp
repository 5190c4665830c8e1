#include "platform/sdl/SdlContext.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace platform::sdl {

namespace {
// The one piece of process-wide state: how many holders want the libraries up.
int& holders() {
    static int count = 0;
    return count;
}
} // namespace

SdlContext::SdlContext(std::uint32_t flags) : flags_(flags) {
    if (holders()++ == 0) {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_Init(0);
        IMG_Init(IMG_INIT_PNG);
        TTF_Init();
    }
    ok_ = flags_ == 0 || SDL_InitSubSystem(flags_) == 0;
    if (!ok_)
        flags_ = 0;
}

SdlContext::~SdlContext() {
    if (flags_ != 0)
        SDL_QuitSubSystem(flags_);
    if (--holders() == 0) {
        TTF_Quit();
        IMG_Quit();
        SDL_Quit();
    }
}

} // namespace platform::sdl
