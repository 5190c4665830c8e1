#pragma once

namespace base {

// What the menus fill in before a table is entered: which match, against which strength level.
struct MatchSettings {
    int CurrentTournamentLevelId = 1;
    bool IsNewMatch = false;
    bool IsTournament = false;
    bool IsContinue = false;
    bool IsTraining = false;
    int NumberOfPlayers = 2;
    // The online computer opponent 0 to 9, -1 for a person; 10 until a table or the lobby sets it.
    int ZumbelOnlineId = 10;
};

} // namespace base
