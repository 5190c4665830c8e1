#pragma once

#include "platform/ProtectedStorage.h"

namespace platform {

// Secrets in the desktop keyring (any Secret Service: GNOME Keyring, KWallet, KeePassXC) through
// libsecret. Every call is cut off after a timeout so a hung or prompting keyring never freezes the game.
class KeyringProtectedStorage : public ProtectedStorage {
  public:
    explicit KeyringProtectedStorage(int callTimeoutMs = 3000);

    // True when this build has keyring support at all.
    static bool isCompiledIn();
    // True when a session bus exists and a Secret Service answers a lookup within timeoutMs.
    static bool probe(int timeoutMs);

    std::optional<std::string> get(std::string_view key) override;
    bool set(std::string_view key, std::string_view secret) override;
    bool clear(std::string_view key) override;
    std::string_view kind() const override { return "keyring"; }

  private:
    int callTimeoutMs_;
};

} // namespace platform
