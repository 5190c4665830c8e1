#pragma once

#include "base/CheckedStore.h"

namespace base {

// "SharedZumbelData": whether the computer figure is shown and speaking, and a spare text.
class ZumbelDataStore : public CheckedStore {
  public:
    explicit ZumbelDataStore(const platform::StoreFolder& folder);

    // Missing or not 3 entries: reset.
    void Check();
    void CreateCurrentZumbelData();
    bool Shown() const { return boolEntry(0); }
    bool Speaking() const { return boolEntry(1); }
    // The mascot switch: entries 0 and 1 both take the new state, written out at once.
    void WriteSwitch(bool shown);
};

} // namespace base
