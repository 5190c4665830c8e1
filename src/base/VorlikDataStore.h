#pragma once

#include "base/CheckedStore.h"
#include "base/SettingsState.h"

namespace base {

// "SharedVorlikData": the settings record (settings, statistics, rank, tournament progress) in 19 entries.
// Older records of 11 and 18 entries are extended to 19.
class VorlikDataStore : public CheckedStore {
  public:
    explicit VorlikDataStore(const platform::StoreFolder& folder);

    // The start-up check: missing or of an unknown length resets, 11 entries extends on disk, 18 in memory.
    void Check();
    // Resets to the 19 defaults and writes them out.
    void CreateCurrentVorlikData();
    // Keeps entries 0 to 10, sets 11 to 18 to 0 and writes the store out.
    void AddNewVorlikData();
    // Copies the record into the fields, each entry checked by type and range.
    void ReadInto(SettingsState& s) const;
    // A whole write: the list rebuilt from the fields and written out.
    void WriteWhole(const SettingsState& s);
    // One entry set in memory only (the settings screen's controls); reaches the disk with a whole write.
    void SetEntryInMemory(int index, int value);
};

} // namespace base
