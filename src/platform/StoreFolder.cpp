#include "platform/StoreFolder.h"

#include "platform/DataFolder.h"

#include <string>
#include <utility>

namespace platform {

StoreFolder::StoreFolder() : dir_(DataFolder::resolve()) {}

StoreFolder::StoreFolder(std::filesystem::path dir) : dir_(std::move(dir)) {}

std::unique_ptr<LocalStore> StoreFolder::open(std::string_view name) const {
    if (!DataFolder::isSafeName(name))
        return nullptr;
    std::string fileName(name);
    fileName += ".json";
    // Without a data folder the store lives in memory only: it reads as missing and cannot be flushed.
    auto file = dir_.empty() ? std::filesystem::path() : dir_ / fileName;
    return std::make_unique<LocalStore>(std::move(file), std::string(name));
}

} // namespace platform
