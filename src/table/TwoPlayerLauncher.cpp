/*
 * Each launcher first writes its mode flags and strength level into the shared match settings and
 * calls enter last, which marks the match as new for two players and asks for the two-player
 * table.
 */
#include "table/TwoPlayerLauncher.h"

#include "base/AppContext.h"
#include "base/MatchSettings.h"
#include "base/SettingsState.h"
#include "table/TableContext.h"
#include "table/TableState.h"

namespace table {

void TwoPlayerLauncher::enter(TableContext& ctx) {
    ctx.match.IsNewMatch = true;
    ctx.match.NumberOfPlayers = 2;
    ctx.exits.TwoPlayerTable();
}

void TwoPlayerLauncher::NewGame(TableContext& ctx) {
    auto& m = ctx.match;
    m.IsTournament = false;
    m.IsContinue = false;
    m.IsTraining = false;
    m.CurrentTournamentLevelId = ctx.app.settings.DifficultyId * 4;
    enter(ctx);
}

void TwoPlayerLauncher::Training(TableContext& ctx) {
    auto& m = ctx.match;
    m.IsTournament = false;
    m.IsContinue = false;
    m.IsTraining = true;
    m.CurrentTournamentLevelId = ctx.app.settings.DifficultyId * 4;
    enter(ctx);
}

void TwoPlayerLauncher::Tournament(TableContext& ctx, int level) {
    auto& m = ctx.match;
    m.IsTournament = true;
    m.IsContinue = false;
    m.IsTraining = false;
    // Clamps the level into 0..10: -3 becomes 0, 14 becomes 10 and 7 stays 7.
    m.CurrentTournamentLevelId = level < 0 ? 0 : level > 10 ? 10 : level;
    enter(ctx);
}

} // namespace table
