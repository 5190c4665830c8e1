/*
 * Moves the settings between a stored list, addressed by index, and the fields of SettingsState.
 * Check brings the list to the current length at start-up, after which ReadInto fills the fields
 * and WriteWhole puts them back. The rule list, the stored list and the field order in
 * SettingsState share one numbering, so an entry can be added only by changing all three together.
 */
#include "base/VorlikDataStore.h"

namespace base {

namespace {
// A rule's position is the index of the entry it governs. The last argument of range and oneOf is
// the default: range(2, 7, 2) accepts 2 to 7 and defaults to 2, the same value BackgroundId starts
// with in SettingsState.
std::vector<EntryRule> vorlikRules() {
    return {
        EntryRule::nonNegative(),               // 0 TournamentGamesWonNumber
        EntryRule::nonNegative(),               // 1 TournamentGamesLostNumber
        EntryRule::range(0, 10, 0),             // 2 SelectedTournamentLevelId
        EntryRule::range(0, 9, 0),              // 3 FinishedTournamentLevelId
        EntryRule::range(0, 2, 0),              // 4 DeckId
        EntryRule::range(0, 9, 0),              // 5 CardBackgroundId
        EntryRule::range(1, 2, 1),              // 6 ShowMusicId
        EntryRule::range(0, 2, 1),              // 7 DifficultyId
        EntryRule::range(2, 7, 2),              // 8 BackgroundId
        EntryRule::oneOf({101, 201, 301}, 101), // 9 TotalMachPoints
        EntryRule::range(1, 2, 1),              // 10 ShowHandId
        EntryRule::nonNegative(),               // 11 EasyGamesWonNumber
        EntryRule::nonNegative(),               // 12 EasyGamesLostNumber
        EntryRule::nonNegative(),               // 13 NormalGamesWonNumber
        EntryRule::nonNegative(),               // 14 NormalGamesLostNumber
        EntryRule::nonNegative(),               // 15 HardGamesWonNumber
        EntryRule::nonNegative(),               // 16 HardGamesLostNumber
        EntryRule::nonNegative(),               // 17 RankNumber
        EntryRule::range(0, 2, 0),              // 18 PlayersModeId
    };
}
constexpr std::size_t kOldestLength = 11;
constexpr std::size_t kBeforePlayersMode = 18;
} // namespace

VorlikDataStore::VorlikDataStore(const platform::StoreFolder& folder)
    : CheckedStore(folder, "SharedVorlikData", vorlikRules()) {}

void VorlikDataStore::Check() {
    auto& s = store();
    if (s.isMissing()) {
        CreateCurrentVorlikData();
    } else if (s.size() == kBeforePlayersMode) {
        auto list = s.data();
        // The entry lacking is the last one, index 18, so one appended 0 completes the record
        // without shifting the others.
        list.push_back(0);
        s.setData(std::move(list));
    } else if (s.size() == kOldestLength) {
        AddNewVorlikData();
    } else if (s.size() != SettingsState::kEntries) {
        CreateCurrentVorlikData();
    }
}

void VorlikDataStore::CreateCurrentVorlikData() {
    resetToDefaults();
}

void VorlikDataStore::AddNewVorlikData() {
    auto& s = store();
    auto list = nlohmann::json::array();
    for (std::size_t i = 0; i < SettingsState::kEntries; ++i) {
        // Old values are copied as they are, since ReadInto checks them later. An absent entry
        // takes its rule's default, so the method also works on a missing store.
        if (i < kOldestLength)
            list.push_back(s.exists() && i < s.size() ? s.data()[i] : rules()[i].defaultValue());
        else
            list.push_back(0);
    }
    s.setData(std::move(list));
    s.flush();
}

void VorlikDataStore::ReadInto(SettingsState& st) const {
    std::array<int, SettingsState::kEntries> record{};
    for (std::size_t i = 0; i < record.size(); ++i)
        record[i] = intEntry(i);
    st.fromRecord(record);
}

void VorlikDataStore::WriteWhole(const SettingsState& st) {
    store().setData(st.toRecord());
    store().flush();
}

// An index outside 0 to 18 is ignored. WriteWhole rebuilds the list from the fields, so a value
// set here survives it only if the matching field was changed too.
void VorlikDataStore::SetEntryInMemory(int index, int value) {
    if (index < 0 || index >= SettingsState::kEntries)
        return;
    // A list of another length may lack this index, so the defaults replace it first.
    if (!hasExpectedLength())
        store().setData(defaults());
    store().setEntry(static_cast<std::size_t>(index), value);
}

} // namespace base
