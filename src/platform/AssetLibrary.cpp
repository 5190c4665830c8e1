/*
 * Turns asset names into paths under one folder and hands out clips that share their parsed data.
 * A clip request passes from name to path to cache, and the cache is keyed by the resolved path.
 */
#include "platform/AssetLibrary.h"

#include "platform/Clip.h"

#include <cstdlib>

#ifndef VORLIK_DEFAULT_ASSET_DIR
// Used when the build defines no folder; being relative, it depends on the working directory.
#define VORLIK_DEFAULT_ASSET_DIR "assets"
#endif

namespace platform {

AssetLibrary::AssetLibrary(std::string assetDir) : dir_(std::move(assetDir)) {}

std::string AssetLibrary::defaultAssetDir() {
    const char* env = std::getenv("VORLIK_ASSET_DIR");
    // A variable that is set but empty counts as unset.
    if (env && *env)
        return env;
    return VORLIK_DEFAULT_ASSET_DIR;
}

std::string AssetLibrary::resolve(const std::string& relative) const {
    if (!relative.empty() && relative.front() == '/')
        return relative;
    if (dir_.empty())
        return relative;
    return dir_ + "/" + relative;
}

std::shared_ptr<const ClipData> AssetLibrary::clipDataAt(const std::string& path) {
    std::string full = resolve(path);
    auto it = cache_.find(full);
    if (it != cache_.end())
        return it->second;
    auto data = ClipData::loadFile(full);
    // A null result is stored as well, so a file that appears later is not picked up by this
    // library object.
    cache_.emplace(full, data);
    return data;
}

std::shared_ptr<const ClipData> AssetLibrary::clipData(const std::string& name) {
    return clipDataAt("clips/" + name + ".vclip");
}

std::unique_ptr<Clip> AssetLibrary::makeClip(const std::string& name) {
    auto clip = std::make_unique<Clip>(clipData(name));
    clip->setName(name);
    return clip;
}

std::string AssetLibrary::fontPath(bool bold) const {
    return resolve(bold ? "fonts/MainFont-Bold.ttf" : "fonts/MainFont.ttf");
}

std::string AssetLibrary::soundPath(const std::string& name) const {
    return resolve("sounds/" + name + ".wav");
}

} // namespace platform
