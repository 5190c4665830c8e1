/*
 * Keeps references to the registered clips and sends those still alive to frame 2 for language 2,
 * otherwise to frame 1.
 */
#include "shell/Captions.h"

#include "platform/Clip.h"

namespace shell {

void Captions::add(platform::Clip& clip) {
    clips_.emplace_back(clip);
}

void Captions::SetLanguage(int languageId) {
    const int frame = languageId == 2 ? 2 : 1;
    for (const auto& clip : clips_)
        if (clip)
            clip->gotoAndStop(frame);
}

} // namespace shell
