#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A small secret kept by the device on the user's behalf (the saved account password), stored under a
// key. Implementations never log the secret and never throw; a failure reads as "nothing saved".
class ProtectedStorage {
  public:
    // The key under which the automatic sign-in's password is held.
    static constexpr std::string_view kSavedPasswordKey = "SavedPassword";

    virtual ~ProtectedStorage() = default;

    virtual std::optional<std::string> get(std::string_view key) = 0;
    virtual bool set(std::string_view key, std::string_view secret) = 0;
    // True when nothing is saved under key afterwards.
    virtual bool clear(std::string_view key) = 0;
    // "keyring" or "file", for diagnostics.
    virtual std::string_view kind() const = 0;
};

} // namespace platform
