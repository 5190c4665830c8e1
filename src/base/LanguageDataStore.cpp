/*
 * Keeps the language as a one-entry list; Write turns any value other than 2 into 1, so 7 is
 * stored as 1.
 */
#include "base/LanguageDataStore.h"

namespace base {

LanguageDataStore::LanguageDataStore(const platform::StoreFolder& folder)
    : CheckedStore(folder, "SharedLanguageData", {EntryRule::range(1, 2, 1)}) {}

void LanguageDataStore::Check() {
    if (!hasExpectedLength())
        resetToDefaults();
}

void LanguageDataStore::Write(int languageId) {
    store().setData(nlohmann::json::array({languageId == 2 ? 2 : 1}));
    store().flush();
}

} // namespace base
