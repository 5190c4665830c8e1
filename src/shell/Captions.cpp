#include "shell/Captions.h"

#include "platform/Clip.h"

namespace shell {

void Captions::add(platform::Clip& clip) {
    clips_.push_back({clip.lifeToken(), &clip});
}

void Captions::SetLanguage(int languageId) {
    const int frame = languageId == 2 ? 2 : 1;
    for (const auto& e : clips_)
        if (!e.life.expired())
            e.clip->gotoAndStop(frame);
}

} // namespace shell
