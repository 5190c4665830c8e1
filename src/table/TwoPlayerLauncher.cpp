#include "table/TwoPlayerLauncher.h"

#include "shell/GameRoot.h"

namespace table {

void TwoPlayerLauncher::enter(shell::GameRoot& root) {
    root.match.IsNewMatch = true;
    root.match.NumberOfPlayers = 2;
    root.screens().GoToScreen6();
}

void TwoPlayerLauncher::NewGame(shell::GameRoot& root) {
    auto& m = root.match;
    m.IsTournament = false;
    m.IsContinue = false;
    m.IsTraining = false;
    m.CurrentTournamentLevelId = root.settings.DifficultyId * 4;
    enter(root);
}

void TwoPlayerLauncher::Training(shell::GameRoot& root) {
    auto& m = root.match;
    m.IsTournament = false;
    m.IsContinue = false;
    m.IsTraining = true;
    m.CurrentTournamentLevelId = root.settings.DifficultyId * 4;
    enter(root);
}

void TwoPlayerLauncher::Tournament(shell::GameRoot& root, int level) {
    auto& m = root.match;
    m.IsTournament = true;
    m.IsContinue = false;
    m.IsTraining = false;
    m.CurrentTournamentLevelId = level < 0 ? 0 : level > 10 ? 10 : level;
    enter(root);
}

} // namespace table
