#pragma once

namespace base {

// The saved two-player match that Continue resumes.
struct SavedMatch {
    int DifficultyId = 1;
    int CurrentTournamentLevelId = 4;
    bool IsTournament = false;
    int TotalMachPoints = 101;
    int PlayerPoints = 0;
    int RobotPoints = 0;
    int FirstPlayer = 0;
};

} // namespace base
