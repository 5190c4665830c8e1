#pragma once

#include "platform/ProtectedStorage.h"

#include <filesystem>

namespace platform {

// Secrets as files <key>.secret in the data folder, readable by the user alone (mode 0600, folder 0700).
// Used where no keyring answers; a file found with wider permissions is narrowed again before use, and
// one owned by another user is ignored.
class FileProtectedStorage : public ProtectedStorage {
  public:
    explicit FileProtectedStorage(std::filesystem::path dir);

    std::optional<std::string> get(std::string_view key) override;
    bool set(std::string_view key, std::string_view secret) override;
    bool clear(std::string_view key) override;
    std::string_view kind() const override { return "file"; }

    // The file that holds key's secret; empty for a key that is not letters and digits only.
    std::filesystem::path fileFor(std::string_view key) const;

  private:
    std::filesystem::path dir_;
};

} // namespace platform
