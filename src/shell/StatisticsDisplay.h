#pragma once

namespace shell {

// Values the statistics screen shows, computed from the settings record when that screen is entered.
// All are whole numbers: a percentage is cut, never rounded.
struct StatisticsDisplay {
    int EasyGamesPercentageNumber = 0;
    int NormalGamesPercentageNumber = 0;
    int HardGamesPercentageNumber = 0;
    int TournamentGamesPercentageNumber = 0;
    int TotalGamesPercentageNumber = 0;
    int MedalNumber = 1;
};

} // namespace shell
