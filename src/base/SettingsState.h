#pragma once

#include <array>

namespace base {

// The settings record as fields: settings, statistics, rank and tournament progress. Between whole writes of
// the settings store these fields hold the truth; the store is only their copy.
struct SettingsState {
    static constexpr int kEntries = 19;
    // Record entries of the settings the settings screen edits one by one.
    static constexpr int kDeckIdEntry = 4;
    static constexpr int kCardBackgroundIdEntry = 5;
    static constexpr int kShowMusicIdEntry = 6;
    static constexpr int kDifficultyIdEntry = 7;
    static constexpr int kBackgroundIdEntry = 8;
    static constexpr int kTotalMachPointsEntry = 9;
    static constexpr int kShowHandIdEntry = 10;
    static constexpr int kPlayersModeIdEntry = 18;

    int TournamentGamesWonNumber = 0;
    int TournamentGamesLostNumber = 0;
    int SelectedTournamentLevelId = 0;
    int FinishedTournamentLevelId = 0;
    int DeckId = 0;
    int CardBackgroundId = 0;
    int ShowMusicId = 1;
    int DifficultyId = 1;
    int BackgroundId = 2;
    int TotalMachPoints = 101;
    int ShowHandId = 1;
    int EasyGamesWonNumber = 0;
    int EasyGamesLostNumber = 0;
    int NormalGamesWonNumber = 0;
    int NormalGamesLostNumber = 0;
    int HardGamesWonNumber = 0;
    int HardGamesLostNumber = 0;
    int RankNumber = 0;
    int PlayersModeId = 0;

    // The record's entries in store order, so the store can be read and written without a list of names.
    std::array<int, kEntries> toRecord() const {
        return {TournamentGamesWonNumber,
                TournamentGamesLostNumber,
                SelectedTournamentLevelId,
                FinishedTournamentLevelId,
                DeckId,
                CardBackgroundId,
                ShowMusicId,
                DifficultyId,
                BackgroundId,
                TotalMachPoints,
                ShowHandId,
                EasyGamesWonNumber,
                EasyGamesLostNumber,
                NormalGamesWonNumber,
                NormalGamesLostNumber,
                HardGamesWonNumber,
                HardGamesLostNumber,
                RankNumber,
                PlayersModeId};
    }
    void fromRecord(const std::array<int, kEntries>& r) {
        int* fields[kEntries] = {&TournamentGamesWonNumber,
                                 &TournamentGamesLostNumber,
                                 &SelectedTournamentLevelId,
                                 &FinishedTournamentLevelId,
                                 &DeckId,
                                 &CardBackgroundId,
                                 &ShowMusicId,
                                 &DifficultyId,
                                 &BackgroundId,
                                 &TotalMachPoints,
                                 &ShowHandId,
                                 &EasyGamesWonNumber,
                                 &EasyGamesLostNumber,
                                 &NormalGamesWonNumber,
                                 &NormalGamesLostNumber,
                                 &HardGamesWonNumber,
                                 &HardGamesLostNumber,
                                 &RankNumber,
                                 &PlayersModeId};
        for (int i = 0; i < kEntries; ++i)
            *fields[i] = r[static_cast<std::size_t>(i)];
    }
};

} // namespace base
