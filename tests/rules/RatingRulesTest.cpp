/*
 * Checks the rating change after a game from a table of cases, and the fixed ratings of the
 * computer opponents. Each row gives the two ratings, the outcome as 1, 0 or -1, and the expected
 * change to the own rating.
 */
#include "table/rules/RatingRules.h"

#include <gtest/gtest.h>

namespace {

struct RatingCase {
    const char* name;
    int own;
    int other;
    int outcome;
    int change;
};

// Whole numbers throughout: the part of a hundred is dropped, also for losses (4.5 becomes 4).
const RatingCase kRatingCases[] = {
    {"WinOverTheStrongestFrom1000", 1000, 1400, 1, 6},
    {"LossToTheStrongestFrom1000", 1000, 1400, -1, -1},
    {"WinOverTheWeakestFrom1000", 1000, 900, 1, 1},
    {"LossToTheWeakestFrom1000", 1000, 900, -1, -3},
    {"WinFrom1250Over1000GivesNothing", 1250, 1000, 1, 0},
    {"LossFrom1250To1000DropsTheHalf", 1250, 1000, -1, -4},
    {"WinFromExactly200AboveGivesNothing", 1100, 900, 1, 0},
    {"WinFromJustUnder200AboveGivesOne", 1101, 902, 1, 1},
    {"WinAtEqualRatings", 1000, 1000, 1, 1},
    {"LossAtEqualRatings", 1000, 1000, -1, -1},
    {"WinOverSlightlyStrongerDropsTheFraction", 1000, 1099, 1, 2},
    {"DrawNeverMoves", 1000, 1400, 0, 0},
    {"WinsOverTheStrongestStopAt1600", 1600, 1400, 1, 0},
    {"WinsOverTheStrongestGoOnJustBelow1600", 1599, 1400, 1, 1},
};

class RatingRule : public ::testing::TestWithParam<RatingCase> {};

// Neighbouring rows pin the limits: a lead of 1100 - 900 = 200 wins nothing, while 1101 - 902 =
// 199 still wins 1.
TEST_P(RatingRule, ChangesByTheSharedRule) {
    const auto& c = GetParam();
    EXPECT_EQ(rules::RatingRules::change(c.own, c.other, c.outcome), c.change);
}

// The row's name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, RatingRule, ::testing::ValuesIn(kRatingCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(RatingRule, ComputerOpponentsRunFrom900InFiftiesToTheGeniusAt1400) {
    // The last step is 100, not 50, so the ratings cannot be computed as 900 + 50 * i throughout.
    // The loop bound must not exceed these ten entries.
    const int expected[] = {900, 950, 1000, 1050, 1100, 1150, 1200, 1250, 1300, 1400};
    for (int i = 0; i < rules::RatingRules::kComputerOpponents; ++i)
        EXPECT_EQ(rules::RatingRules::computerRating(i), expected[i]) << i;
    // An index outside the list gives 0.
    EXPECT_EQ(rules::RatingRules::computerRating(-1), 0);
    EXPECT_EQ(rules::RatingRules::computerRating(10), 0);
}

} // namespace
