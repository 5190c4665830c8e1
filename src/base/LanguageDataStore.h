#pragma once

#include "base/CheckedStore.h"

namespace base {

// "SharedLanguageData": the language, 1 English or 2 Serbian.
class LanguageDataStore : public CheckedStore {
  public:
    explicit LanguageDataStore(const platform::StoreFolder& folder);

    // Missing or not 1 entry: cleared, set to [1] and written out.
    void Check();
    int LanguageId() const { return intEntry(0); }
    // The language button: entry 0 takes the new language, written out at once.
    void Write(int languageId);
};

} // namespace base
