/*
 * Checks how the computer picks a card: each hand slot gets a score against the table, slots whose
 * scores fall in the same band of ten as the best become candidates, and one random draw picks
 * among them. The scores are compared with hand-worked numbers and with a slow reference that
 * tries every table combination. Further tests cover the set size allowed by level, the candidate
 * order, the number of draws, and hands given as deck positions. A change to the scoring rule has
 * to be made in the reference too, or the two will disagree.
 */
#include "table/rules/Intelligence.h"
#include "CardNames.h"
#include "table/rules/CaptureRule.h"
#include "table/rules/Card.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

using namespace rules;
using namespace cards;

namespace {

constexpr int E = -1; // empty hand slot

// Counts the draws the choice makes.
class CountingRandom final : public platform::Random {
  public:
    // The same value is returned for every draw, so a test can vary the number of draws without
    // changing the pick.
    explicit CountingRandom(double value) : value_(value) {}
    double next() override {
        ++draws;
        return value_;
    }
    int draws = 0;

  private:
    double value_;
};

std::int64_t scoreOf(int card, const std::vector<int>& table, int maxSetSize) {
    return Intelligence::scoreSlots(std::vector<int>{card}, table, maxSetSize)[0];
}

// The slot score exactly as the rule reads: every combination of table positions visited one by one.
std::int64_t literalScore(int card, const std::vector<int>& table, int maxSetSize) {
    if (card < 0)
        return -999;
    const int v = Card::value(card);
    // Without a capture the score falls with the card's value. The extra 10 for an ace puts it at
    // -111, between the ten (-110) and the jack (-112), instead of ahead of the two (-102).
    std::int64_t score = -100 - v - (v == 1 ? 10 : 0);
    const int n = static_cast<int>(table.size());
    // Each mask is one non-empty set of table positions, so a table of n cards costs 2^n - 1
    // rounds; 12 cards make 4095.
    for (unsigned mask = 1; mask < (1u << n); ++mask) {
        const int k = __builtin_popcount(mask);
        if (k > maxSetSize)
            continue;
        int sum = 0;
        bool ace = false;
        std::int64_t add = 0;
        for (int i = 0; i < n; ++i) {
            if (!(mask & (1u << i)))
                continue;
            const int tv = Card::value(table[i]);
            // Aces are summed as 1, and the flag tells the fit rule that one is present and may
            // count 11 instead.
            sum += tv;
            ace = ace || tv == 1;
            // The ten of diamonds earns both extras, 10 + 100 + 100 = 210, and the two of clubs
            // only the special one, 102.
            add += tv + ((tv == 1 || tv > 9) ? 100 : 0) + (Card::isSpecial(table[i]) ? 100 : 0);
        }
        if (!CaptureRule::fits(v, sum, ace))
            continue;
        // The first fitting set replaces the negative base with the played card's own worth. The
        // score is positive from then on, so that worth is added once however many sets fit.
        if (score < 0)
            score = v + ((v == 1 || v > 9) ? 100 : 0);
        score += add;
    }
    return score;
}

} // namespace

TEST(Intelligence, SetGateByLevelAndOnlineOpponent) {
    // Sets of up to six open when either the level or the online number is at least 3; otherwise
    // the limit is 2. The four-player limit depends on the level alone and stops at 4.
    const struct {
        int level, online, limit;
    } cases[] = {{0, -1, 2},  {2, -1, 2}, {2, 2, 2}, {3, -1, 6}, {8, -1, 6},
                 {10, -1, 6}, {1, 3, 6},  {0, 9, 6}, {1, 0, 2},  {-5, -1, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(Intelligence::setLimit(c.level, c.online), c.limit) << c.level << "/" << c.online;
    EXPECT_EQ(Intelligence::setLimitFourPlayer(2), 2);
    EXPECT_EQ(Intelligence::setLimitFourPlayer(3), 4);
    EXPECT_EQ(Intelligence::setLimitFourPlayer(8), 4);
}

TEST(Intelligence, GoldenScores) {
    // A king taking a ten and a four scores 114 + 110 + 4 = 228. A table card counts again in each
    // set it belongs to: three fives form three pairs for a ten, so 110 + 3 * 10 = 140. In the ace
    // case with two pairs to 11, the sets are the ace alone, ten with ace, and five with six: 101
    // + 101 + 211 + 11 = 424. The special extra is for table cards only, so the ten of diamonds
    // played from hand scores like another ten.
    const struct {
        const char* what;
        int card;
        std::vector<int> table;
        int maxSetSize;
        std::int64_t score;
    } cases[] = {
        {"king takes ten of clubs and four", king(), {pip(10, kClubs), pip(4), pip(9)}, 6, 228},
        {"five takes nothing", pip(5), {pip(10, kClubs), pip(4), pip(9)}, 6, -105},
        {"two takes nothing", pip(2), {}, 6, -102},
        {"nine takes nothing", pip(9), {}, 2, -109},
        {"ten takes nothing", pip(10), {}, 2, -110},
        {"ace takes nothing", ace(), {}, 2, -111},
        {"jack takes nothing", jack(), {}, 2, -112},
        {"queen takes nothing", queen(), {}, 2, -113},
        {"king takes nothing", king(), {}, 2, -114},
        {"ace takes ace and two pairs to 11", ace(0), {pip(10), ace(2), pip(5), pip(6)}, 2, 424},
        {"jack takes both special cards", jack(), {kTenOfDiamonds, kTwoOfClubs}, 2, 424},
        {"jack takes an ordinary ten and two", jack(), {pip(10), pip(2)}, 2, 224},
        {"queen takes ace and two", queen(), {ace(), pip(2)}, 2, 216},
        {"ace with the set gate closed",
         ace(0),
         {ace(1), ace(2), kTwoOfClubs, pip(2), pip(2, 2), pip(3)},
         2,
         303},
        {"ace with the set gate open",
         ace(0),
         {ace(1), ace(2), kTwoOfClubs, pip(2), pip(2, 2), pip(3)},
         6,
         614},
        {"king onto 3, 4, 7 with sets closed", king(), {pip(3), pip(4), pip(7)}, 2, -114},
        {"king onto 3, 4, 7 with sets open", king(), {pip(3), pip(4), pip(7)}, 6, 128},
        {"ten onto the ten of diamonds", pip(10), {kTenOfDiamonds}, 2, 320},
        {"the ten of diamonds in hand earns like any ten", kTenOfDiamonds, {pip(10)}, 2, 220},
        {"five takes a five", pip(5), {pip(5, 0)}, 2, 10},
        {"three fives: three pairs for a ten", pip(10), {pip(5, 0), pip(5, 2), pip(5, 3)}, 2, 140},
        {"queen against five cards", queen(), {pip(4, 2), pip(3, 1), king(0), pip(10), ace(2)}, 2, 226},
        {"seven against five cards", pip(7), {pip(3, 2), jack(2), pip(6, 3), ace(3), ace(1)}, 2, 221},
        {"four against five cards", pip(4), {pip(3, 2), jack(2), pip(6, 3), ace(3), ace(1)}, 2, 212},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(scoreOf(c.card, c.table, c.maxSetSize), c.score) << c.what;
        EXPECT_EQ(literalScore(c.card, c.table, c.maxSetSize), c.score) << c.what << " (literal)";
    }
}

TEST(Intelligence, OnlyCandidateIsAlwaysPlayed) {
    const std::vector<int> hand = {king(), pip(5), pip(2), E, E, E};
    const std::vector<int> table = {pip(10, kClubs), pip(4), pip(9)};
    // The king scores 228, while the five and the two take nothing and stay below zero. With a
    // single candidate the draw cannot change the slot.
    for (double r : {0.0, 0.5, 0.999}) {
        const auto choice = Intelligence::choose(hand, table, 6, r);
        EXPECT_EQ(choice.slot, 0);
        EXPECT_EQ(choice.candidateCount, 1);
        EXPECT_EQ(choice.scores[3], Intelligence::kEmptySlotScore);
    }
}

TEST(Intelligence, BandsAndPickRule) {
    // The band is the score divided by 10, rounded towards zero: -102 to -109 share band -10,
    // while -110 starts band -11. The best slot comes first in the candidates even when its number
    // is higher, as in {1, 0}. The draw splits the range evenly and a draw on a border belongs to
    // the lower part: with two candidates 0.5 picks the first and 0.51 the second; with four, 0.75
    // picks the third.
    const struct {
        const char* what;
        std::vector<int> hand;
        std::vector<int> table;
        std::vector<int> candidates;
        std::vector<std::pair<double, int>> picks; // draw -> slot
    } cases[] = {
        {"no capture: twos to nines before tens, aces and court cards",
         {pip(2), pip(9), pip(10), ace(), king(), E},
         {},
         {0, 1},
         {{0.0, 0}, {0.5, 0}, {0.51, 1}, {0.999, 1}}},
        {"no capture and no low card: all of band -11, the ten first",
         {pip(10), ace(), king(), jack(), E, E},
         {},
         {0, 1, 2, 3},
         {{0.0, 0}, {0.3, 1}, {0.75, 2}, {0.999, 3}}},
        {"equal best scores: the lower slot is best, both are candidates",
         {E, pip(5, 0), pip(5, 2), pip(9), E, E},
         {pip(5, 3)},
         {1, 2},
         {{0.2, 1}, {0.9, 2}}},
        {"ten and twelve share band 1: the six is best",
         {pip(5), pip(6), E, E, E, E},
         {pip(5, 0), pip(6, 0)},
         {1, 0},
         {{0.0, 1}, {0.6, 0}}},
        {"226 and 220 share band 22",
         {pip(2), queen(), pip(10, 3), E, E, E},
         {pip(4, 2), pip(3, 1), king(0), pip(10), ace(2)},
         {1, 2},
         {{0.0, 1}, {0.7, 2}}},
        {"221 and 212 lie in different bands",
         {pip(4), pip(7), E, E, E, E},
         {pip(3, 2), jack(2), pip(6, 3), ace(3), ace(1)},
         {1},
         {{0.9, 1}}},
        {"capturing cards never share a band with the others",
         {pip(9), pip(2), pip(3), pip(4), pip(5), pip(6)},
         {pip(2, 2)},
         {1},
         {{0.99, 1}}},
    };
    for (const auto& c : cases) {
        // The draw of 0.0 is arbitrary here, because the candidates are settled before the draw is
        // used.
        const auto choice = Intelligence::choose(c.hand, c.table, 2, 0.0);
        EXPECT_EQ(
            std::vector<int>(choice.candidates.begin(), choice.candidates.begin() + choice.candidateCount),
            c.candidates)
            << c.what;
        for (const auto& [r, slot] : c.picks)
            EXPECT_EQ(Intelligence::choose(c.hand, c.table, 2, r).slot, slot) << c.what << " r=" << r;
    }
}

TEST(Intelligence, OneDrawPerChoiceAndNoneForAnEmptyHand) {
    // With two candidates, 0.4 lies in the first half, so the three in slot 0 is played.
    CountingRandom random(0.4);
    EXPECT_EQ(Intelligence::pickSlot(std::vector<int>{pip(3), pip(4)}, {}, 8, -1, random), 0);
    EXPECT_EQ(random.draws, 1);
    EXPECT_EQ(
        Intelligence::pickSlot(std::vector<int>{E, E, E, E, E, E}, std::vector<int>{pip(3)}, 8, -1, random),
        -1);
    // The count is still 1 from the first call: an empty hand must not use up a number, or later
    // choices from the same generator would shift.
    EXPECT_EQ(random.draws, 1);
}

TEST(Intelligence, LevelGateDecidesTheCard) {
    // The king fits 3 + 4 + 7 only with sets; without them the two (no fit, band -10) is played.
    const std::vector<int> hand = {king(), pip(2), E, E, E, E};
    const std::vector<int> table = {pip(3), pip(4), pip(7)};
    platform::ScriptedRandom random({0.0});
    EXPECT_EQ(Intelligence::pickSlot(hand, table, 2, -1, random), 1);
    EXPECT_EQ(Intelligence::pickSlot(hand, table, 3, -1, random), 0);
    // The level alone would keep sets closed; the online number 5 opens them.
    EXPECT_EQ(Intelligence::pickSlot(hand, table, 1, 5, random), 0);
}

TEST(Intelligence, FromDeckPositions) {
    // Deck positions map through the card numbers the deck holds; bad positions are empty or skipped.
    std::vector<int> deck(52);
    // The reversed deck puts card c at position 51 - c, so code that mistook a position for a card
    // number would score other cards.
    for (int i = 0; i < 52; ++i)
        deck[i] = 51 - i;
    const std::vector<int> own = {51 - pip(2), 51 - king(), -1, 80, -1, -1};
    const std::vector<int> table = {51 - pip(10, kClubs), 51 - pip(4), 99};
    platform::ScriptedRandom random({0.0});
    EXPECT_EQ(Intelligence::pickSlotFromDeck(deck, own, table, 0, -1, random), 1);

    // A four-player seat scores sets of up to four: the king fits 3 + 4 + 7.
    const std::vector<int> seat = {51 - pip(2), 51 - king(), -1, -1, -1, -1};
    const std::vector<int> low = {51 - pip(3), 51 - pip(4), 51 - pip(7)};
    const auto choice =
        Intelligence::chooseFromDeck(deck, seat, low, Intelligence::setLimitFourPlayer(8), random);
    EXPECT_EQ(choice.slot, 1);
    // King 14 + 100, then 3 + 4 + 7 from the table, makes 128.
    EXPECT_EQ(choice.scores[1], 128);
}

TEST(Intelligence, MatchesTheLiteralEnumerationOnRandomTables) {
    std::mt19937 rng(12345);
    for (int trial = 0; trial < 300; ++trial) {
        std::vector<int> deck(52);
        for (int i = 0; i < 52; ++i)
            deck[i] = i;
        std::shuffle(deck.begin(), deck.end(), rng);
        // Zero to twelve table cards keep the reference quick, and the hand comes from the next
        // six deck cards, so no card is in both places.
        const int n = static_cast<int>(rng() % 13);
        const std::vector<int> table(deck.begin(), deck.begin() + n);
        const std::vector<int> hand(deck.begin() + n, deck.begin() + n + 6);
        // The trials rotate through the three set limits in use: 2, 4 and 6.
        const int maxSetSize = (trial % 3 == 0) ? 2 : (trial % 3 == 1) ? 4 : 6;
        const auto scores = Intelligence::scoreSlots(hand, table, maxSetSize);
        for (int slot = 0; slot < 6; ++slot)
            ASSERT_EQ(scores[slot], literalScore(hand[slot], table, maxSetSize)) << "trial " << trial;
    }
}
