/*
 * Turns the raw counters of the settings record into whole numbers ready to show. Compute builds a
 * display in one pass, sending each pair of counters through Percentage and the rank through
 * Medal. It leaves Completed out, so a caller asks for that figure separately.
 */
#include "shell/StatisticsMath.h"

#include "base/SettingsState.h"

#include <algorithm>

namespace shell {

int StatisticsMath::Percentage(long long won, long long lost) {
    // Counters never go below zero in a checked store; a negative one still must not divide badly.
    won = std::max(0LL, won);
    lost = std::max(0LL, lost);
    const long long all = won + lost;
    if (all <= 0)
        return 0;
    // Multiplying before dividing keeps the fraction until the cut: 1 won of 3 gives 100 / 3 = 33,
    // while won / all alone would already be 0.
    return static_cast<int>(100 * won / all);
}

int StatisticsMath::Completed(int finishedLevels) {
    const int levels = std::clamp(finishedLevels, 0, kLevels);
    return levels == kLevels ? 100 : 10 * levels;
}

int StatisticsMath::Medal(int rank) {
    // Rank 49 gives medal 1, rank 50 gives 2, and from 150 on it stays at 4.
    return std::clamp(std::max(0, rank) / kRankPerMedal + 1, 1, kMedals);
}

StatisticsDisplay StatisticsMath::Compute(const base::SettingsState& s) {
    StatisticsDisplay d;
    d.EasyGamesPercentageNumber = Percentage(s.EasyGamesWonNumber, s.EasyGamesLostNumber);
    d.NormalGamesPercentageNumber = Percentage(s.NormalGamesWonNumber, s.NormalGamesLostNumber);
    d.HardGamesPercentageNumber = Percentage(s.HardGamesWonNumber, s.HardGamesLostNumber);
    d.TournamentGamesPercentageNumber = Percentage(s.TournamentGamesWonNumber, s.TournamentGamesLostNumber);
    // The total is taken from summed counters, not from the three percentages: 1 of 1 on easy and
    // 0 of 3 on hard make 25, not 50. Widening the first operand makes the whole sum run in long
    // long.
    const long long won =
        static_cast<long long>(s.EasyGamesWonNumber) + s.NormalGamesWonNumber + s.HardGamesWonNumber;
    const long long lost =
        static_cast<long long>(s.EasyGamesLostNumber) + s.NormalGamesLostNumber + s.HardGamesLostNumber;
    d.TotalGamesPercentageNumber = Percentage(won, lost);
    d.MedalNumber = Medal(s.RankNumber);
    return d;
}

} // namespace shell
