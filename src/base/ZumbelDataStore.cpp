/*
 * Keeps a three-entry record whose two booleans WriteSwitch sets together, and puts the defaults
 * in place when the stored length is wrong.
 */
#include "base/ZumbelDataStore.h"

namespace base {

ZumbelDataStore::ZumbelDataStore(const platform::StoreFolder& folder)
    : CheckedStore(folder, "SharedZumbelData",
                   {EntryRule::boolean(false), EntryRule::boolean(false), EntryRule::text("Empty")}) {}

void ZumbelDataStore::Check() {
    if (!hasExpectedLength())
        CreateCurrentZumbelData();
}

void ZumbelDataStore::CreateCurrentZumbelData() {
    resetToDefaults();
}

void ZumbelDataStore::WriteSwitch(bool shown) {
    // Entries 0 and 1 must exist before they can be set.
    if (!hasExpectedLength())
        store().setData(defaults());
    store().setEntry(0, shown);
    store().setEntry(1, shown);
    store().flush();
}

} // namespace base
