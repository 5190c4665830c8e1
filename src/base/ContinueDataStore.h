#pragma once

#include "base/CheckedStore.h"
#include "base/SavedMatch.h"

namespace base {

// "SharedVorlikContinueData": the saved two-player match in 7 entries.
class ContinueDataStore : public CheckedStore {
  public:
    explicit ContinueDataStore(const platform::StoreFolder& folder);

    // Missing or not 7 entries: reset to the defaults.
    void Check();
    void CreateCurrentContinueData();
    // The saved match, each entry checked by type and range.
    SavedMatch Read() const;
    void Write(const SavedMatch& m);
};

} // namespace base
