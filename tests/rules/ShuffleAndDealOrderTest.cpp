/*
 * Checks the shuffle against scripted and seeded random numbers, and the arithmetic that maps a
 * deck position to a pass, seat and hand slot. The shuffle walks the deck from the front and swaps
 * each position with one derived from a draw between 0 and 1. In the deal, positions 0 to 3 belong
 * to no seat, and the other 48 go out in hands of six, starting with the first seat. placementOf()
 * and positionOf() are inverses and answer -1 for anything out of range.
 */
#include "table/rules/DealOrder.h"
#include "table/rules/Shuffle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

using namespace rules;

TEST(Shuffle, ScriptedDrawsGiveTheExactPermutation) {
    // Position 0 swaps with 25, position 1 with itself, every later position with 0.
    std::vector<double> draws = {0.5, 0.02};
    // Supplies one draw for each of the 52 positions; the added zeros all swap with position 0.
    draws.resize(52, 0.0);
    platform::ScriptedRandom random(draws);
    const auto deck = Shuffle::shuffledDeck(random);
    // After the first swap card 25 lies at position 0 and card 0 at 25. Position 2 then receives
    // 25, and each later position k receives the card its predecessor left at the front, k - 1. At
    // position 25 the front gets card 0 back, so position 26 receives 0, and the last swap leaves
    // 51 in front.
    std::array<int, 52> expected{};
    expected[0] = 51;
    expected[1] = 1;
    expected[2] = 25;
    for (int k = 3; k <= 25; ++k)
        expected[k] = k - 1;
    expected[26] = 0;
    for (int k = 27; k <= 51; ++k)
        expected[k] = k - 1;
    EXPECT_EQ(deck, expected);
}

TEST(Shuffle, SwapPositionFollowsTheConvention) {
    // The expected values agree with rounding 52 * r up, subtracting one and limiting the result
    // to 0 to 51: 0.98 gives 50.96, then 51, then 50, and 0.981 gives 51.
    const struct {
        double r;
        int position;
    } cases[] = {{0.0, 0},       {0.5, 25}, {0.98, 50}, {0.981, 51},
                 {0.999999, 51}, {1.0, 51}, {7.0, 51},  {-0.5, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(Shuffle::swapPosition(c.r), c.position) << c.r;
    // NaN fails ordinary comparisons and has no defined conversion to int, so it needs its own
    // answer.
    EXPECT_EQ(Shuffle::swapPosition(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(Shuffle, SeededDecksArePermutations) {
    platform::SeededRandom random(5);
    for (int i = 0; i < 20; ++i) {
        auto deck = Shuffle::shuffledDeck(random);
        // Sorting undoes the shuffle, so equality with the ordered deck proves that no card was
        // lost or doubled.
        std::sort(deck.begin(), deck.end());
        EXPECT_EQ(deck, Shuffle::orderedDeck());
    }
    std::vector<int> shortDeck = {3, 2, 1};
    Shuffle::shuffle(shortDeck, random);
    EXPECT_EQ(shortDeck, (std::vector<int>{3, 2, 1}));
}

TEST(DealOrder, PassesAndSeats) {
    EXPECT_EQ(DealOrder::passCount(2), 4);
    EXPECT_EQ(DealOrder::passCount(4), 2);
    EXPECT_EQ(DealOrder::passCount(3), 0);
    // A pass for two players uses 2 * 6 = 12 cards after the first four, hence 4, 16, 28, 40. For
    // four players it uses 24, so the second pass starts at 28.
    const int twoStarts[] = {4, 16, 28, 40};
    for (int pass = 0; pass < 4; ++pass)
        EXPECT_EQ(DealOrder::passStart(2, pass), twoStarts[pass]);
    EXPECT_EQ(DealOrder::passStart(2, 4), -1);
    EXPECT_EQ(DealOrder::passStart(4, 1), 28);
    EXPECT_TRUE(DealOrder::isPassStart(2, 40));
    EXPECT_FALSE(DealOrder::isPassStart(4, 16));

    // Position 22 with first seat 2 of 4: 22 - 4 = 18 lies in pass 0, 18 / 6 = 3 seats after the
    // first, and (2 + 3) % 4 = seat 1, slot 0.
    const struct {
        int position, first, players, seat, slot, pass;
    } cases[] = {
        {0, 0, 2, -1, -1, -1},  {3, 1, 2, -1, -1, -1},  {4, 0, 2, 0, 0, 0},  {9, 0, 2, 0, 5, 0},
        {10, 0, 2, 1, 0, 0},    {15, 0, 2, 1, 5, 0},    {16, 0, 2, 0, 0, 1}, {4, 1, 2, 1, 0, 0},
        {10, 1, 2, 0, 0, 0},    {51, 1, 2, 0, 5, 3},    {4, 2, 4, 2, 0, 0},  {10, 2, 4, 3, 0, 0},
        {16, 2, 4, 0, 0, 0},    {22, 2, 4, 1, 0, 0},    {28, 2, 4, 2, 0, 1}, {51, 3, 4, 2, 5, 1},
        {52, 0, 2, -1, -1, -1}, {10, 5, 2, -1, -1, -1},
    };
    for (const auto& c : cases) {
        const auto placement = DealOrder::placementOf(c.position, c.first, c.players);
        EXPECT_EQ(placement.seat, c.seat) << c.position << "/" << c.first << "/" << c.players;
        EXPECT_EQ(placement.slot, c.slot) << c.position;
        EXPECT_EQ(placement.pass, c.pass) << c.position;
    }
}

TEST(DealOrder, PositionsRoundTrip) {
    for (int players : {2, 4}) {
        for (int first = 0; first < players; ++first) {
            std::vector<int> dealtTo(players, 0);
            for (int position = 4; position < 52; ++position) {
                const auto p = DealOrder::placementOf(position, first, players);
                // Must stop the test on failure, because the seat is used as an index straight
                // after.
                ASSERT_GE(p.seat, 0);
                ++dealtTo[p.seat];
                EXPECT_EQ(DealOrder::positionOf(p.pass, p.seat, p.slot, first, players), position);
            }
            // The 48 dealt cards split evenly: 24 each for two players, 12 each for four.
            for (int seat = 0; seat < players; ++seat)
                EXPECT_EQ(dealtTo[seat], 48 / players);
        }
    }
    EXPECT_EQ(DealOrder::positionOf(0, 0, 6, 0, 2), -1);
    EXPECT_EQ(DealOrder::nextSeat(1, 2), 0);
    EXPECT_EQ(DealOrder::nextSeat(3, 4), 0);
}
