/*
 * Keeps one match as a positional list of seven values, so the rules in the constructor, the
 * indexes in Read and the array in Write must follow the same order. Check recreates the list when
 * its length does not fit; Read also works without it, since a missing entry falls back to the
 * default of its rule.
 */
#include "base/ContinueDataStore.h"

namespace base {

ContinueDataStore::ContinueDataStore(const platform::StoreFolder& folder)
    : CheckedStore(folder, "SharedVorlikContinueData",
                   {
                       EntryRule::range(0, 2, 1),              // DifficultyId
                       EntryRule::range(0, 10, 4),             // strength level
                       EntryRule::boolean(false),              // IsTournament
                       EntryRule::oneOf({101, 201, 301}, 101), // TotalMachPoints
                       EntryRule::nonNegative(),               // seat 0's match points
                       EntryRule::nonNegative(),               // seat 1's match points
                       EntryRule::range(0, 1, 0),              // FirstPlayer of the next deal
                   }) {}

void ContinueDataStore::Check() {
    if (!hasExpectedLength())
        CreateCurrentContinueData();
}

void ContinueDataStore::CreateCurrentContinueData() {
    resetToDefaults();
}

SavedMatch ContinueDataStore::Read() const {
    SavedMatch m;
    m.DifficultyId = intEntry(0);
    m.CurrentTournamentLevelId = intEntry(1);
    m.IsTournament = boolEntry(2);
    m.TotalMachPoints = intEntry(3);
    m.PlayerPoints = intEntry(4);
    m.RobotPoints = intEntry(5);
    m.FirstPlayer = intEntry(6);
    return m;
}

void ContinueDataStore::Write(const SavedMatch& m) {
    // The values go in as given, and the rules are applied only on reading: a TotalMachPoints of
    // 150 written here comes back as 101.
    store().setData(nlohmann::json::array({m.DifficultyId, m.CurrentTournamentLevelId, m.IsTournament,
                                           m.TotalMachPoints, m.PlayerPoints, m.RobotPoints, m.FirstPlayer}));
    store().flush();
}

} // namespace base
