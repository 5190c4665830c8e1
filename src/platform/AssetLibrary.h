#pragma once

#include "platform/ClipData.h"

#include <map>
#include <memory>
#include <string>

namespace platform {

class Clip;

// The app's packed assets. Clip files are parsed once and shared by every clip that shows them. A
// missing or faulty asset gives an empty clip, silently: the app writes no log.
class AssetLibrary {
  public:
    explicit AssetLibrary(std::string assetDir);

    // VORLIK_ASSET_DIR when set, else the folder the build wrote the assets to.
    static std::string defaultAssetDir();

    const std::string& assetDir() const { return dir_; }
    // An absolute path for a path inside the asset folder; absolute paths pass unchanged.
    std::string resolve(const std::string& relative) const;

    // clips/<name>.vclip, cached (a failure is cached too); nullptr when missing or faulty.
    std::shared_ptr<const ClipData> clipData(const std::string& name);
    // Any clip file by path inside the asset folder (or absolute), cached by path.
    std::shared_ptr<const ClipData> clipDataAt(const std::string& path);
    // A new clip showing clips/<name>.vclip on frame 1, stopped; an empty clip when missing.
    std::unique_ptr<Clip> makeClip(const std::string& name);

    std::string fontPath(bool bold) const;
    std::string soundPath(const std::string& name) const;

  private:
    std::string dir_;
    std::map<std::string, std::shared_ptr<const ClipData>> cache_;
};

} // namespace platform
