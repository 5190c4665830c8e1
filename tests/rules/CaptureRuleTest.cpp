/*
 * Checks which table cards a played card may capture, first as one group through isGroup and then
 * as a whole move through canSplitIntoGroups. Hand-made cases fix the card values, the two values
 * of an ace and the handling of bad input. A slow exact-cover search then acts as a second opinion
 * on the splitting. That search calls isGroup itself, so it can't reveal a wrong group rule; the
 * group cases have to do that.
 */
#include "table/rules/CaptureRule.h"
#include "CardNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

using namespace rules;
using namespace cards;

namespace {

// The cases rest on jack 12, queen 13, king 14 and an ace as 1 or 11. Two aces as 11 would make
// 22, above a king, so at most one ace in a group counts high: a king takes four aces as 11+1+1+1.
struct GroupCase {
    const char* what;
    int played;
    std::vector<int> table;
    bool fits;
};

const GroupCase kGroupCases[] = {
    {"equal single", pip(7), {pip(7, 2)}, true},
    {"unequal single", pip(7), {pip(6)}, false},
    {"ace takes a single ace", ace(0), {ace(2)}, true},
    {"nothing else takes a single ace", jack(), {ace()}, false},
    {"ace never takes a single ten", ace(), {pip(10)}, false},
    {"pair by sum", pip(10), {pip(4), pip(6)}, true},
    {"table ace counts 11 in a pair", king(), {ace(), pip(3)}, true},
    {"table ace counts 1 in a pair", pip(4), {ace(), pip(3)}, true},
    {"played ace as 11 takes five and six", ace(), {pip(5), pip(6)}, true},
    {"played ace as 11 takes ace and ten", ace(), {ace(0), pip(10)}, true},
    {"played ace as 1 never takes a pair", ace(), {ace(0), ace(2)}, false},
    {"jack takes two aces", jack(), {ace(0), ace(2)}, true},
    {"queen does not take two aces", queen(), {ace(0), ace(2)}, false},
    {"queen takes three aces", queen(), {ace(0), ace(1), ace(2)}, true},
    {"king takes ace, ace and two (one ace as 11)", king(), {ace(0), ace(2), pip(2)}, true},
    {"king takes four aces (one as 11)", king(), {ace(0), ace(1), ace(2), ace(3)}, true},
    {"queen takes ace and two", queen(), {ace(), pip(2)}, true},
    {"king takes four and ten", king(), {pip(4), pip(10)}, true},
    {"three cards", king(), {pip(3), pip(4), pip(7)}, true},
    {"four cards", pip(10), {pip(2), pip(3), pip(4), ace()}, true},
    {"five cards", king(), {pip(2), pip(3), pip(4), ace(), pip(4, 2)}, true},
    {"six cards to 11 for an ace", ace(0), {ace(1), ace(2), kTwoOfClubs, pip(2), pip(2, 2), pip(3)}, true},
    {"six cards for a king", king(), {ace(0), ace(2), pip(2), pip(2, 2), pip(3), pip(5)}, true},
    {"six cards off by the ace", king(), {ace(), pip(2), pip(2, 0), pip(2, 2), ace(0), pip(2, 3)}, false},
    {"sum above the value", pip(5), {pip(3), pip(4)}, false},
    {"whole table sum of two groups is no group", king(), {pip(10), pip(4), pip(9), pip(5)}, false},
};

// {10,4} {9,5} {7,7} {2,3,4,5} {6,8} {6,8} {3,3,8}: 17 cards, every group 14.
const std::vector<int> kSevenKingGroups = {pip(10),   pip(4),    pip(9),    pip(5),    pip(7),   pip(7, 0),
                                           pip(2),    pip(3),    pip(4, 0), pip(5, 0), pip(6),   pip(8),
                                           pip(6, 0), pip(8, 2), pip(3, 2), pip(3, 3), pip(8, 3)};

// The seven groups add up to 98 and the extra two makes 100. That is no multiple of 14, and
// without an ace no card can change its value, so no split exists and the search has to run out of
// choices.
std::vector<int> withStrayTwo() {
    auto cards = kSevenKingGroups;
    cards.push_back(pip(2, 0));
    return cards;
}

} // namespace

TEST(CaptureRule, GroupCases) {
    for (const auto& c : kGroupCases)
        EXPECT_EQ(CaptureRule::isGroup(c.played, c.table), c.fits) << c.what;
}

// An unknown card id, on either side, or an empty group gives false rather than an error. The two
// equal fives do add up to 10, so the repeated card is the sole reason for refusing them.
TEST(CaptureRule, BadInputNeverFits) {
    EXPECT_FALSE(CaptureRule::isGroup(pip(5), {}));
    EXPECT_FALSE(CaptureRule::isGroup(-1, std::vector<int>{pip(5)}));
    EXPECT_FALSE(CaptureRule::isGroup(pip(5), std::vector<int>{pip(5), 99}));
    EXPECT_FALSE(CaptureRule::isGroup(pip(10), std::vector<int>{pip(5), pip(5)}))
        << "the same card listed twice";
    EXPECT_FALSE(CaptureRule::canSplitIntoGroups(pip(10), std::vector<int>{pip(5), pip(5)}));
    EXPECT_FALSE(CaptureRule::canSplitIntoGroups(60, std::vector<int>{pip(5)}));
}

// Here an empty list is valid, unlike in isGroup, because playing a card without taking anything
// is a legal move. Otherwise each card taken must belong to exactly one group: three fives fail
// for a ten, since 5+5 leaves one over.
TEST(CaptureRule, WholeMovesSplitIntoGroups) {
    const struct {
        const char* what;
        int played;
        std::vector<int> taken;
        bool valid;
    } cases[] = {
        {"nothing taken", pip(9), {}, true},
        {"two groups for a king", king(), {pip(10), pip(4), pip(9), pip(5)}, true},
        {"pair and single ten", pip(10), {pip(4), pip(6), pip(10, 0)}, true},
        {"leftover card", pip(10), {pip(4), pip(6), pip(3)}, false},
        {"three fives for a five", pip(5), {pip(5, 0), pip(5, 2), pip(5, 3)}, true},
        {"three fives for a ten", pip(10), {pip(5, 0), pip(5, 2), pip(5, 3)}, false},
        {"ace groups", ace(0), {ace(1), pip(5), pip(6), pip(10), ace(2)}, true},
        {"ace as 11 needed in one group only", king(), {ace(), pip(3), pip(7), pip(7, 2)}, true},
        {"greedy first group would fail",
         pip(6),
         {pip(2), pip(4), pip(3), pip(3, 2), pip(2, 2), pip(4, 2)},
         true},
        {"seven groups of a king", king(), kSevenKingGroups, true},
        {"seven groups and a stray two", king(), withStrayTwo(), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CaptureRule::canSplitIntoGroups(c.played, c.taken), c.valid) << c.what;
}

namespace {

// Exact cover by brute force over subsets: the lowest card of what is left must lie in a fitting group.
bool splitsByBruteForce(int played, const std::vector<int>& cards) {
    const int n = static_cast<int>(cards.size());
    // ok[mask] tells whether the cards whose bits are set in mask can be split completely. The
    // table has 2^n entries, so this suits small sets; the random test passes at most nine cards,
    // which makes 512.
    std::vector<char> ok(std::size_t{1} << n, 0);
    // The empty set counts as split. It is the base the other masks build on, and it matches the
    // rule for a move that takes nothing.
    ok[0] = 1;
    // Going upwards matters: mask ^ sub is always smaller than mask, so its answer is already
    // known when it is looked up.
    for (unsigned mask = 1; mask < (1u << n); ++mask) {
        // Isolates the lowest set bit, for example 2 from mask 6.
        const unsigned low = mask & (~mask + 1);
        // Visits the non-empty subsets of mask from large to small: for mask 5 these are 5, 4 and
        // 1.
        for (unsigned sub = mask; sub; sub = (sub - 1) & mask) {
            // Some group has to hold the lowest card, so subsets without it can be skipped without
            // losing a split. The rest must be splittable too, or this group would leave cards
            // over.
            if (!(sub & low) || !ok[mask ^ sub])
                continue;
            std::vector<int> group;
            for (int i = 0; i < n; ++i)
                if (sub & (1u << i))
                    group.push_back(cards[i]);
            if (CaptureRule::isGroup(played, group)) {
                ok[mask] = 1;
                break;
            }
        }
    }
    // The last entry is the mask with every card in it.
    return ok[(std::size_t{1} << n) - 1] != 0;
}

} // namespace

TEST(CaptureRule, SplitAgreesWithBruteForceOnRandomSets) {
    // The fixed seed repeats the same trials on each run with one standard library. std::shuffle
    // may order the cards differently in another one, so no expectation names a particular set.
    std::mt19937 rng(7);
    int valid = 0;
    for (int trial = 0; trial < 400; ++trial) {
        // Mostly low cards, so that splits are often possible.
        std::vector<int> deck;
        for (int card = 0; card < 40; ++card)
            deck.push_back(card);
        std::shuffle(deck.begin(), deck.end(), rng);
        // One to nine cards, which keeps the brute force quick.
        const int n = 1 + static_cast<int>(rng() % 9);
        std::vector<int> cards(deck.begin(), deck.begin() + n);
        // Drawn from all 52 ids, so court cards are played as well, although the table cards come
        // from the first 40.
        const int played = static_cast<int>(rng() % 52);
        const bool expected = splitsByBruteForce(played, cards);
        valid += expected ? 1 : 0;
        ASSERT_EQ(CaptureRule::canSplitIntoGroups(played, cards), expected) << "trial " << trial;
    }
    // Guards against a run in which nearly every answer is false and agreement would mean little.
    EXPECT_GT(valid, 10) << "the random sets should include splittable ones";
}
