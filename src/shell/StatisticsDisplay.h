#pragma once

namespace shell {

// Values the statistics screen shows, computed from the settings record when that screen is entered.
struct StatisticsDisplay {
    double EasyGamesPercentageNumber = 0;
    double NormalGamesPercentageNumber = 0;
    double HardGamesPercentageNumber = 0;
    double TournamentGamesPercentageNumber = 0;
    double TotalGamesPercentageNumber = 0;
    int MedalNumber = 1;
};

} // namespace shell
