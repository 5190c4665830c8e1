#pragma once

#include "base/CheckedStore.h"

namespace platform {
class ProtectedStorage;
}

namespace base {

// "SharedPlayerData": the account's name, e-mail and a password entry that only ever holds its default
// text. The saved password itself lives in protected storage.
class PlayerDataStore : public CheckedStore {
  public:
    static constexpr const char* kNameDefault = "Insert name";
    static constexpr const char* kEmailDefault = "Insert e-mail";
    static constexpr const char* kPasswordDefault = "Insert password";

    explicit PlayerDataStore(const platform::StoreFolder& folder);

    // Missing or not 3 entries: reset. A password found in the clear is moved into protected storage and
    // replaced by the default text, and the store is written out.
    void Check(platform::ProtectedStorage& secrets);
    void CreateCurrentPlayerData();
    std::string UserName() const { return textEntry(0); }
    std::string UserEmail() const { return textEntry(1); }
    std::string PasswordEntry() const { return textEntry(2); }
    // After a successful registration or sign-in: name and e-mail stored; no password is ever written.
    void WriteAccount(const std::string& name, const std::string& email);
};

} // namespace base
