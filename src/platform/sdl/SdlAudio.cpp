/*
 * Loads a sound on its first play and keeps it under its name, a failed load included, so a
 * missing file is not tried again. The destructor halts the channels before it frees the chunks
 * they play, and closes the mixer last.
 */
#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace platform::sdl {

SdlAudio::SdlAudio(std::string assetDir) : context_(SDL_INIT_AUDIO), dir_(std::move(assetDir)) {
    open_ = context_.ok() && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    if (open_)
        Mix_AllocateChannels(16);
}

SdlAudio::~SdlAudio() {
    if (open_)
        Mix_HaltChannel(-1);
    for (auto& [name, chunk] : chunks_)
        if (chunk)
            Mix_FreeChunk(chunk);
    if (open_)
        Mix_CloseAudio();
}

void SdlAudio::play(const std::string& name) {
    // A name holding ".." could lead out of the sounds folder.
    if (!open_ || name.empty() || name.find("..") != std::string::npos)
        return;
    auto it = chunks_.find(name);
    if (it == chunks_.end())
        it = chunks_.emplace(name, Mix_LoadWAV((dir_ + "/sounds/" + name + ".wav").c_str())).first;
    if (it->second)
        Mix_PlayChannel(-1, it->second, 0);
}

void SdlAudio::stopAll() {
    if (open_)
        Mix_HaltChannel(-1);
}

} // namespace platform::sdl
