/*
 * Turns the outcome of a two-player match into stored results. MatchEnded and Exited share
 * countResult for counters and rank, Saved only passes the lead on, and all three ask Writes
 * before they touch a store. They finish with writeSavedMatch, which takes its other fields from
 * the live settings, match and table, so those must be up to date before it runs. Continue goes
 * the opposite way and fills the live state from the saved match.
 */
#include "table/MatchRecords.h"

#include "base/AppContext.h"
#include "base/MatchSettings.h"
#include "base/SettingsState.h"
#include "base/Stores.h"
#include "platform/StoreFolder.h"
#include "table/TableContext.h"
#include "table/TableState.h"

#include <algorithm>

namespace table {

namespace {
constexpr int kTwoPlayers = 2;
// The last tournament level; the level after it (10) exists only as the strength of a replay once all
// nine are won for the first time.
constexpr int kLastLevel = 9;
} // namespace

int MatchRecords::RankStep(bool tournament, int level, int difficulty) {
    if (tournament)
        return level;
    switch (difficulty) {
    case 0:
        return 1;
    case 1:
        return 3;
    default:
        return 5;
    }
}

bool MatchRecords::Writes() const {
    return !ctx_.match.IsTraining && ctx_.match.NumberOfPlayers == kTwoPlayers;
}

void MatchRecords::countResult(bool won) {
    auto& s = ctx_.app.settings;
    const auto& m = ctx_.match;
    int* counter = nullptr;
    if (m.IsTournament)
        counter = won ? &s.TournamentGamesWonNumber : &s.TournamentGamesLostNumber;
    else if (s.DifficultyId == 0)
        counter = won ? &s.EasyGamesWonNumber : &s.EasyGamesLostNumber;
    else if (s.DifficultyId == 1)
        counter = won ? &s.NormalGamesWonNumber : &s.NormalGamesLostNumber;
    else
        counter = won ? &s.HardGamesWonNumber : &s.HardGamesLostNumber;
    ++*counter;
    // The step uses the level just played, so this has to run before advanceTournament raises it.
    const int step = RankStep(m.IsTournament, m.CurrentTournamentLevelId, s.DifficultyId);
    // A loss takes off what a win would add, but the rank stops at 0: rank 3 less a step of 5
    // gives 0, not -2.
    s.RankNumber = std::max(0, s.RankNumber + (won ? step : -step));
}

// A won tournament match at or above the levels finished so far opens the next level. Replaying a lower
// level changes nothing; winning level 9 the first time leaves the next match at strength 10.
void MatchRecords::advanceTournament() {
    auto& s = ctx_.app.settings;
    auto& level = ctx_.match.CurrentTournamentLevelId;
    if (level < s.FinishedTournamentLevelId)
        return;
    ++level;
    ++s.FinishedTournamentLevelId;
    // Winning level 9 with 8 finished gives level 10 and 9 finished, and nothing is cut. Winning
    // again at 10 gives 11 and 10, and both fall back to 9.
    if (s.FinishedTournamentLevelId > kLastLevel) {
        s.FinishedTournamentLevelId = kLastLevel;
        level = kLastLevel;
    }
    s.SelectedTournamentLevelId = level;
}

void MatchRecords::writeSettings() {
    if (auto* store = ctx_.app.stores.SharedVorlikData.get())
        store->WriteWhole(ctx_.app.settings);
}

void MatchRecords::writeSavedMatch(int seat0Points, int seat1Points) {
    auto* store = ctx_.app.stores.SharedContinueData.get();
    if (!store)
        return;
    base::SavedMatch saved;
    saved.DifficultyId = ctx_.app.settings.DifficultyId;
    saved.CurrentTournamentLevelId = ctx_.match.CurrentTournamentLevelId;
    saved.IsTournament = ctx_.match.IsTournament;
    saved.TotalMachPoints = ctx_.app.settings.TotalMachPoints;
    saved.PlayerPoints = seat0Points;
    saved.RobotPoints = seat1Points;
    saved.FirstPlayer = ctx_.table.FirstPlayer;
    store->Write(saved);
}

void MatchRecords::MatchEnded(int winnerSeat) {
    if (!Writes())
        return;
    const bool won = winnerSeat == 0;
    countResult(won);
    if (won && ctx_.match.IsTournament)
        advanceTournament();
    // Written after the progress step, so that the settings record and the saved match both carry
    // the new level.
    writeSettings();
    writeSavedMatch(0, 0);
}

void MatchRecords::Exited(bool matchRunning) {
    if (!Writes())
        return;
    // Once the match result is up, MatchEnded has already counted the match; counting here too
    // would book it twice.
    if (matchRunning) {
        countResult(false);
        writeSettings();
    }
    writeSavedMatch(0, 0);
}

void MatchRecords::Saved() {
    auto& t = ctx_.table;
    // The lead passes on even when nothing is written: 0 gives 1, 1 gives 0, and a negative value
    // starts again at 0. It comes before the write, so the saved match names the next deal's
    // leader.
    t.FirstPlayer = t.FirstPlayer + 1 >= kTwoPlayers || t.FirstPlayer < 0 ? 0 : t.FirstPlayer + 1;
    if (!Writes())
        return;
    writeSavedMatch(t.MatchPoints[0], t.MatchPoints[1]);
}

void MatchRecords::Continue() {
    auto& stores = ctx_.app.stores;
    if (!stores.SharedContinueData)
        stores.SharedContinueData = std::make_unique<base::ContinueDataStore>(ctx_.app.storeFolder);
    else
        stores.SharedContinueData->store().reload();
    stores.SharedContinueData->Check();
    const base::SavedMatch saved = stores.SharedContinueData->Read();

    auto& m = ctx_.match;
    m.IsTournament = saved.IsTournament;
    m.CurrentTournamentLevelId = saved.CurrentTournamentLevelId;
    m.IsNewMatch = true;
    m.IsContinue = true;
    m.IsTraining = false;
    m.NumberOfPlayers = kTwoPlayers;
    // These changes stay in the live settings; Continue does not write the settings record.
    auto& s = ctx_.app.settings;
    s.PlayersModeId = 0;
    s.DifficultyId = saved.DifficultyId;
    s.TotalMachPoints = saved.TotalMachPoints;
    auto& t = ctx_.table;
    t.MatchPoints[0] = saved.PlayerPoints;
    t.MatchPoints[1] = saved.RobotPoints;
    t.FirstPlayer = saved.FirstPlayer;
}

} // namespace table
