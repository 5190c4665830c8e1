#pragma once

#include "platform/ProtectedStorage.h"

#include <filesystem>
#include <memory>

namespace platform {

// Chooses where the saved password lives: the desktop keyring when one answers quickly, else a private
// file in the data folder. VORLIK_PROTECTED_STORAGE=file forces the file (headless runs, tests).
class ProtectedStorageFactory {
  public:
    static std::unique_ptr<ProtectedStorage> create(const std::filesystem::path& dataDir,
                                                    int probeTimeoutMs = 500);
};

} // namespace platform
