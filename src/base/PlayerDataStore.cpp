#include "base/PlayerDataStore.h"

#include "platform/ProtectedStorage.h"

namespace base {

PlayerDataStore::PlayerDataStore(const platform::StoreFolder& folder)
    : CheckedStore(folder, "SharedPlayerData",
                   {EntryRule::text(kNameDefault, 64), EntryRule::text(kEmailDefault, 128),
                    EntryRule::text(kPasswordDefault, 256)}) {}

void PlayerDataStore::Check(platform::ProtectedStorage& secrets) {
    if (!hasExpectedLength()) {
        CreateCurrentPlayerData();
        return;
    }
    const auto& held = store().data()[2];
    if (held.is_string() && held.get_ref<const std::string&>() == kPasswordDefault)
        return;
    // Anything else in the password entry is a password saved in the clear by an older version (or junk):
    // keep a real one protected, and never leave it in the file.
    if (held.is_string() && !held.get_ref<const std::string&>().empty())
        secrets.set(platform::ProtectedStorage::kSavedPasswordKey, held.get_ref<const std::string&>());
    store().setEntry(2, kPasswordDefault);
    store().flush();
}

void PlayerDataStore::CreateCurrentPlayerData() {
    resetToDefaults();
}

void PlayerDataStore::WriteAccount(const std::string& name, const std::string& email) {
    store().setData(nlohmann::json::array({name, email, kPasswordDefault}));
    store().flush();
}

} // namespace base
