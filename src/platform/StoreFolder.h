#pragma once

#include "platform/LocalStore.h"

#include <filesystem>
#include <memory>
#include <string_view>

namespace platform {

// The folder that holds the app's named stores. The app makes one (in the user's data folder) and
// opens each store by its fixed name; tests point it at a temporary folder.
class StoreFolder {
  public:
    // The user's data folder (see DataFolder::resolve).
    StoreFolder();
    explicit StoreFolder(std::filesystem::path dir);

    const std::filesystem::path& dir() const { return dir_; }
    // Opens (reads) the store called name; null when name is not letters and digits only.
    std::unique_ptr<LocalStore> open(std::string_view name) const;

  private:
    std::filesystem::path dir_;
};

} // namespace platform
