/*
 * Checks which cards CaptureSearch::TryTakeCards picks from a table, given as bit masks over table
 * indices. Fixed cases show how the limits of a level, the order of the search and the exchange of
 * two special cards shape the result. literalSearch then restates the whole search in its plainest
 * form, and random tables compare the two. The search is greedy: larger sets are marked before
 * smaller ones, and a marked card is gone for later sets, so the order of the table is part of
 * each expectation.
 */
#include "table/rules/CaptureSearch.h"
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

// Table indices of a mask, for readable expectations.
std::vector<int> indices(std::uint64_t mask) {
    // Lists the indices in ascending order, so the expected lists must be ascending too, whatever
    // order the cards were marked in.
    std::vector<int> out;
    for (int i = 0; i < 64; ++i)
        if (mask & (std::uint64_t{1} << i))
            out.push_back(i);
    return out;
}

// The one is widened to 64 bits before the shift, because shifting an int by 32 or more is
// undefined.
std::uint64_t maskOf(std::initializer_list<int> idx) {
    std::uint64_t m = 0;
    for (int i : idx)
        m |= std::uint64_t{1} << i;
    return m;
}

// Example: an ace played at level 0 on {10, ace, 5, 6, ace} takes 10+1 as its single allowed pair
// and then the last ace as an equal card, giving {0, 1, 4}. From level 2 on, 5+6 is taken as well.
struct SearchCase {
    const char* what;
    int played;
    std::vector<int> table;
    CaptureLimits limits;
    std::vector<int> taken;
};

const SearchCase kSearchCases[] = {
    {"king, levels 0-2: only the pair 9 and 5",
     king(),
     {pip(3), pip(4), pip(7), pip(9), pip(5)},
     CaptureLimits::twoPlayer(2),
     {3, 4}},
    {"king, level 0: the first pair is 9 and 5",
     king(),
     {pip(3), pip(4), pip(7), pip(9), pip(5)},
     CaptureLimits::twoPlayer(0),
     {3, 4}},
    {"king, level 3: 3+4+7 then 9+5",
     king(),
     {pip(3), pip(4), pip(7), pip(9), pip(5)},
     CaptureLimits::twoPlayer(3),
     {0, 1, 2, 3, 4}},
    {"ten, levels 0-1: first pair and the single ten",
     pip(10),
     {pip(3), pip(7), pip(4), pip(6), pip(10, 0)},
     CaptureLimits::twoPlayer(1),
     {0, 1, 4}},
    {"ten, level 2: both pairs and the ten",
     pip(10),
     {pip(3), pip(7), pip(4), pip(6), pip(10, 0)},
     CaptureLimits::twoPlayer(2),
     {0, 1, 2, 3, 4}},
    {"ace, levels 0-1: ten+ace and the last ace",
     ace(0),
     {pip(10), ace(1), pip(5), pip(6), ace(2)},
     CaptureLimits::twoPlayer(0),
     {0, 1, 4}},
    {"ace, level 2: everything",
     ace(0),
     {pip(10), ace(1), pip(5), pip(6), ace(2)},
     CaptureLimits::twoPlayer(2),
     {0, 1, 2, 3, 4}},
    {"ace, level 8: everything",
     ace(0),
     {pip(10), ace(1), pip(5), pip(6), ace(2)},
     CaptureLimits::twoPlayer(8),
     {0, 1, 2, 3, 4}},
    {"queen: the ten of diamonds replaces the other ten",
     queen(),
     {pip(3), pip(10), kTenOfDiamonds},
     CaptureLimits::twoPlayer(8),
     {0, 2}},
    {"nine: the two of clubs replaces the other two",
     pip(9),
     {pip(7), pip(2), kTwoOfClubs},
     CaptureLimits::twoPlayer(8),
     {0, 2}},
    {"four seats, easy: first pair only",
     pip(9),
     {pip(4), pip(5), pip(3), pip(6)},
     CaptureLimits::fourPlayer(0),
     {0, 1}},
    {"four seats, normal: both pairs",
     pip(9),
     {pip(4), pip(5), pip(3), pip(6)},
     CaptureLimits::fourPlayer(4),
     {0, 1, 2, 3}},
    {"king: ten of clubs swapped for the ten of diamonds",
     king(),
     {pip(10, kClubs), pip(4), kTenOfDiamonds},
     CaptureLimits::fourPlayer(8),
     {1, 2}},
    {"king: ten of diamonds first is found first",
     king(),
     {kTenOfDiamonds, pip(4), pip(10, kClubs)},
     CaptureLimits::fourPlayer(8),
     {0, 1}},
    {"seven: five and the two of clubs",
     pip(7),
     {pip(2), pip(5), kTwoOfClubs},
     CaptureLimits::fourPlayer(8),
     {1, 2}},
    {"five takes three fives",
     pip(5),
     {pip(5, 0), pip(5, 2), pip(5, 3)},
     CaptureLimits::fourPlayer(0),
     {0, 1, 2}},
    {"ten takes one pair of three fives",
     pip(10),
     {pip(5, 0), pip(5, 2), pip(5, 3)},
     CaptureLimits::fourPlayer(8),
     {0, 1}},
    {"online 0: a played ace's pairs obey the one-pair limit",
     ace(),
     {pip(5), pip(6), pip(4), pip(7)},
     CaptureLimits::twoPlayer(0),
     {0, 1}},
    {"online 4: set of three then a pair",
     pip(10),
     {pip(2), pip(3), pip(5), pip(4), pip(6)},
     CaptureLimits::twoPlayer(4),
     {0, 1, 2, 3, 4}},
    {"online 8: five-card set",
     king(),
     {ace(), pip(2), pip(3), pip(4), pip(4, 0)},
     CaptureLimits::twoPlayer(8),
     {0, 1, 2, 3, 4}},
    {"online 6: ace as 11 with the three",
     king(),
     {ace(), pip(2), pip(3), pip(4), pip(4, 0)},
     CaptureLimits::twoPlayer(6),
     {0, 2}},
    {"nothing fits", pip(9), {pip(10), king(), pip(3)}, CaptureLimits::twoPlayer(8), {}},
    {"empty table", pip(9), {}, CaptureLimits::twoPlayer(8), {}},
    {"two cards: both equal tens are taken",
     pip(10),
     {pip(10), kTenOfDiamonds},
     CaptureLimits::twoPlayer(8),
     {0, 1}},
};

} // namespace

// The maximum set size can change the choice and not just its length. For a king on {ace, 2, 3, 4,
// 4}, level 8 takes all five as 1+2+3+4+4, while level 6 stops at four cards, finds no set of four
// or three, and takes 11+3.
TEST(CaptureSearch, TakesTheExpectedCards) {
    for (const auto& c : kSearchCases)
        EXPECT_EQ(indices(CaptureSearch::TryTakeCards(c.played, c.table, c.limits).marked), c.taken)
            << c.what;
}

// The levels listed lie around the steps: one pair only up to level 1, sets of four from level 3,
// and sets of six from level 7 with two players. With four players the size stays at 4.
TEST(CaptureSearch, LimitsByLevel) {
    const struct {
        int level;
        int twoMax;
        bool twoOnePair;
        int fourMax;
    } cases[] = {{0, 2, true, 2},  {1, 2, true, 2},  {2, 2, false, 2}, {3, 4, false, 4},
                 {6, 4, false, 4}, {7, 6, false, 4}, {10, 6, false, 4}};
    for (const auto& c : cases) {
        EXPECT_EQ(CaptureLimits::twoPlayer(c.level).maxSetSize, c.twoMax) << c.level;
        EXPECT_EQ(CaptureLimits::twoPlayer(c.level).onePairOnly, c.twoOnePair) << c.level;
        EXPECT_EQ(CaptureLimits::fourPlayer(c.level).maxSetSize, c.fourMax) << c.level;
        EXPECT_EQ(CaptureLimits::fourPlayer(c.level).onePairOnly, c.twoOnePair) << c.level;
    }
}

// For the king, 3+4+7 is recorded before 9+5 because sets of three are searched before pairs. In
// the second half 3+10 is found first, and then the exchange must also update the recorded group,
// not just the marked mask.
TEST(CaptureSearch, GroupsInMarkingOrderLargestFirst) {
    const std::vector<int> table = {pip(3), pip(4), pip(7), pip(9), pip(5)};
    const auto result = CaptureSearch::TryTakeCards(king(), table, CaptureLimits::twoPlayer(3));
    ASSERT_EQ(result.groupCount, 2);
    EXPECT_EQ(result.groups[0], maskOf({0, 1, 2}));
    EXPECT_EQ(result.groups[1], maskOf({3, 4}));

    const std::vector<int> special = {pip(3), pip(10), kTenOfDiamonds};
    const auto swapped = CaptureSearch::TryTakeCards(queen(), special, CaptureLimits::twoPlayer(8));
    ASSERT_EQ(swapped.groupCount, 1);
    EXPECT_EQ(swapped.groups[0], maskOf({0, 2})) << "the group keeps its sum with the ten of diamonds in it";
}

// The last argument is the mask of cards that may be used. Without index 0 the four is out of
// reach, so 4+6 can't form, and what remains is 3+7 and the equal ten.
TEST(CaptureSearch, OnlyFreeCardsAreTaken) {
    const std::vector<int> table = {pip(4), pip(6), pip(10, 0), pip(3), pip(7)};
    const auto result =
        CaptureSearch::TryTakeCards(pip(10), table, CaptureLimits::twoPlayer(8), maskOf({1, 2, 3, 4}));
    EXPECT_EQ(indices(result.marked), (std::vector<int>{2, 3, 4}));
}

// A bad played card or a table of more than 52 cards takes nothing. Unknown ids inside a table are
// merely passed over and keep their places, so the valid five is still reported as index 1.
TEST(CaptureSearch, BadInputTakesNothing) {
    EXPECT_FALSE(
        CaptureSearch::TryTakeCards(-1, std::vector<int>{pip(5)}, CaptureLimits::twoPlayer(8)).takes());
    EXPECT_FALSE(
        CaptureSearch::TryTakeCards(pip(5), std::vector<int>(53, pip(5)), CaptureLimits::twoPlayer(8))
            .takes());
    const auto result =
        CaptureSearch::TryTakeCards(pip(5), std::vector<int>{77, pip(5), -4}, CaptureLimits::twoPlayer(8));
    EXPECT_EQ(indices(result.marked), (std::vector<int>{1}));
}

namespace {

// The search exactly as the rule reads: every family in full, every set in lexicographic order.
std::uint64_t literalSearch(int played, const std::vector<int>& table, const CaptureLimits& limits) {
    const int n = static_cast<int>(table.size());
    const int v = Card::value(played);
    std::uint64_t marked = 0;
    // Walks the sets of k table cards in lexicographic order and marks those that fit. Because
    // marked changes during the walk, a set found early can block a later one that shares a card
    // with it.
    const auto visit = [&](int k, bool firstOnly) {
        std::vector<int> idx(k);
        // The first set is the k lowest indices. This needs k <= n, which the caller checks;
        // otherwise the indices would run past the table.
        for (int i = 0; i < k; ++i)
            idx[i] = i;
        while (true) {
            int sum = 0;
            bool ace = false, free = true;
            for (int i : idx) {
                sum += Card::value(table[i]);
                ace = ace || Card::isAce(table[i]);
                free = free && !(marked & (std::uint64_t{1} << i));
            }
            // The flag says that the set holds an ace but not how many. That is enough, because no
            // more than one ace can count as 11 in a set worth 14 or less.
            if (free && CaptureRule::fits(v, sum, ace)) {
                for (int i : idx)
                    marked |= std::uint64_t{1} << i;
                // Ends the walk after the first hit, which is how the one-pair limit works for the
                // lowest levels.
                if (firstOnly)
                    return;
            }
            // Looks for the rightmost index that can still grow; position pos can go up to n - k +
            // pos. With n = 5 and k = 2, {0, 4} has its last index at the limit, so the first one
            // moves and the next set is {1, 2}.
            int pos = k - 1;
            while (pos >= 0 && idx[pos] == n - k + pos)
                --pos;
            // Every index is at its limit, as in {3, 4} for the same numbers, so there are no more
            // sets.
            if (pos < 0)
                return;
            ++idx[pos];
            // The indices after the one that moved restart right behind it, which keeps the set
            // ascending and skips no combination.
            for (int i = pos + 1; i < k; ++i)
                idx[i] = idx[i - 1] + 1;
        }
    };
    // Large sets come first so that small ones can't use up their cards. The one-pair limit
    // applies to pairs alone; larger sets are not restricted by it.
    for (int k = limits.maxSetSize; k >= 2; --k)
        if (n >= k)
            visit(k, k == 2 && limits.onePairOnly);
    // Equal cards are taken last and without a limit on their number. The order matters for a
    // played ace: a table ace goes into a pair with a ten if it can, and is taken alone only when
    // it is still free.
    for (int i = 0; i < n; ++i)
        if (!(marked & (std::uint64_t{1} << i)) && Card::value(table[i]) == v)
            marked |= std::uint64_t{1} << i;
    // The exchange needs at least three cards on the table; with two, the marked cards stay as
    // they were found.
    if (n >= 3) {
        for (int i = 0; i <= n - 2; ++i) {
            for (int j = i; j <= n - 1; ++j) {
                // Both flags are read again in each round because an exchange changes marked. They
                // can't both be true when j equals i, so starting j at i does no harm.
                const bool jFree = !(marked & (std::uint64_t{1} << j));
                const bool iMarked = (marked & (std::uint64_t{1} << i)) != 0;
                const int ci = table[i], cj = table[j];
                // A marked 36, 37 or 39 gives its place to a free 38 further along the table, and
                // a marked 5, 6 or 7 to a free 4. One bit is set and one cleared, so the number of
                // cards taken stays the same. An earlier free 38 or 4 is not considered.
                if (jFree && iMarked && cj == 38 && (ci == 36 || ci == 37 || ci == 39))
                    marked = (marked | (std::uint64_t{1} << j)) & ~(std::uint64_t{1} << i);
                else if (jFree && iMarked && cj == 4 && (ci == 5 || ci == 6 || ci == 7))
                    marked = (marked | (std::uint64_t{1} << j)) & ~(std::uint64_t{1} << i);
            }
        }
    }
    return marked;
}

} // namespace

TEST(CaptureSearch, MatchesTheLiteralSearchOnRandomTables) {
    std::mt19937 rng(99);
    int takes = 0;
    for (int trial = 0; trial < 1500; ++trial) {
        std::vector<int> deck(52);
        for (int i = 0; i < 52; ++i)
            deck[i] = i;
        std::shuffle(deck.begin(), deck.end(), rng);
        // Zero to 14 cards, so empty tables and those too small for the exchange occur as well.
        const int n = static_cast<int>(rng() % 15);
        const std::vector<int> table(deck.begin(), deck.begin() + n);
        // The next card of the same shuffled deck, so the played card never lies on the table too.
        const int played = deck[n];
        // Odd trials use the two-player limits and even ones the four-player limits. As 2 and 11
        // share no factor, 22 trials in a row cover each of the levels 0 to 10 with both.
        const auto limits =
            (trial % 2) ? CaptureLimits::twoPlayer(trial % 11) : CaptureLimits::fourPlayer(trial % 11);
        const auto result = CaptureSearch::TryTakeCards(played, table, limits);
        ASSERT_EQ(result.marked, literalSearch(played, table, limits)) << "trial " << trial;
        // Collects the groups to show that they divide the marked cards exactly: each one fits the
        // played card, none overlap, and together they equal marked. An equal card taken alone
        // must therefore be a group of its own.
        std::uint64_t all = 0;
        for (int g = 0; g < result.groupCount; ++g) {
            std::vector<int> group;
            for (int i : indices(result.groups[g]))
                group.push_back(table[i]);
            ASSERT_TRUE(CaptureRule::isGroup(played, group)) << "trial " << trial;
            ASSERT_EQ(all & result.groups[g], 0u) << "groups are disjoint";
            all |= result.groups[g];
        }
        ASSERT_EQ(all, result.marked);
        takes += result.takes() ? 1 : 0;
    }
    // Makes sure that enough tables led to a capture, since two searches that both find nothing
    // would agree as well.
    EXPECT_GT(takes, 300);
}
