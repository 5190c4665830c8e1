#pragma once

#include "shell/StatisticsDisplay.h"

namespace base {
struct SettingsState;
}

namespace shell {

// The statistics screen's arithmetic, apart from its display so it can be checked on its own.
class StatisticsMath {
  public:
    static constexpr int kLevels = 9;
    static constexpr int kMedals = 4;
    static constexpr int kRankPerMedal = 50;

    // The share won in whole per cent, cut: floor(100 x won / (won + lost)), 0 with no match. Done in
    // integers, so 29 of 50 reads 58 and not the 57 that a double division by the total would give.
    static int Percentage(long long won, long long lost);
    // How much of the tournament is done: 10 per level won, but nine levels read 100.
    static int Completed(int finishedLevels);
    // The medal frame for the rank points: one medal per 50 points, held to 1..4.
    static int Medal(int rank);
    // Every value of the display from the record's counters; the tournament stays out of the total.
    static StatisticsDisplay Compute(const base::SettingsState& s);
};

} // namespace shell
