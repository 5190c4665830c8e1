/*
 * Builds a fresh store per call, preferring the keyring over a file under dataDir.
 */
#include "platform/ProtectedStorageFactory.h"

#include "platform/FileProtectedStorage.h"
#include "platform/KeyringProtectedStorage.h"

#include <cstdlib>
#include <string_view>

namespace platform {

std::unique_ptr<ProtectedStorage> ProtectedStorageFactory::create(const std::filesystem::path& dataDir,
                                                                  int probeTimeoutMs) {
    const char* forced = std::getenv("VORLIK_PROTECTED_STORAGE");
    // Only the exact value "file" counts; unset or other values leave the keyring possible.
    const bool fileOnly = forced != nullptr && std::string_view(forced) == "file";
    // Checked left to right, so forcing the file skips the probe.
    if (!fileOnly && KeyringProtectedStorage::isCompiledIn() &&
        KeyringProtectedStorage::probe(probeTimeoutMs))
        return std::make_unique<KeyringProtectedStorage>();
    return std::make_unique<FileProtectedStorage>(dataDir);
}

} // namespace platform
