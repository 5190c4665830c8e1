#include "platform/ClipLoader.h"

#include "platform/AssetLibrary.h"

#include <algorithm>

namespace platform {

ClipLoader::ClipLoader(EventLoop& loop, AssetLibrary& assets) : loop_(loop), assets_(assets) {}

void ClipLoader::setStalled(const std::string& path, bool stalled) {
    auto it = std::find(stalled_.begin(), stalled_.end(), path);
    if (stalled && it == stalled_.end())
        stalled_.push_back(path);
    else if (!stalled && it != stalled_.end())
        stalled_.erase(it);
}

TimerId ClipLoader::load(const std::string& path, Complete onComplete, Failure onFailure) {
    if (std::find(stalled_.begin(), stalled_.end(), path) != stalled_.end())
        return 0; // never reports
    // The file is read now; the outcome is reported from the loop, never from inside this call.
    auto data = assets_.clipDataAt(path);
    return loop_.delay(latency_, [data, done = std::move(onComplete), fail = std::move(onFailure)] {
        if (data) {
            if (done)
                done(data);
        } else if (fail) {
            fail();
        }
    });
}

} // namespace platform
