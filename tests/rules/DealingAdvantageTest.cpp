/*
 * Checks the card exchange that may favour the computer before a pass of a two-player deal. When
 * the draw allows it, the human's highest card changes places with the computer's lowest card
 * above four, directly in the deck. The tests cover which cards move, how often it happens at each
 * level, and which calls must leave the deck alone. The used flag belongs to the caller, who must
 * reset it for a new deal and pass the same one to all passes within a deal.
 */
#include "table/rules/DealingAdvantage.h"
#include "CardNames.h"
#include "table/rules/Shuffle.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace rules;
using namespace cards;

namespace {

// A deck whose pass at `start` holds the given twelve cards in deck order; the rest keeps its order
// after those cards are taken out.
std::array<int, 52> deckWithPass(int start, const std::vector<int>& pass) {
    // The pass must hold twelve different card numbers. Then exactly 40 unused cards remain for
    // the 40 other positions, and the deck stays a full set of 52.
    std::array<int, 52> deck{};
    std::vector<bool> used(52, false);
    for (int i = 0; i < 12; ++i) {
        deck[start + i] = pass[i];
        used[pass[i]] = true;
    }
    int next = 0;
    for (int p = 0; p < 52; ++p) {
        if (p >= start && p < start + 12)
            continue;
        // The scan only moves forward, so the remaining cards land in ascending order.
        while (used[next])
            ++next;
        deck[p] = next++;
    }
    return deck;
}

struct AdvantageCase {
    const char* what;
    int firstPlayer;
    std::vector<int> human;
    std::vector<int> computer;
    int humanIndex;    // index 0..5 in the human's six, -1 none
    int computerIndex; // index 0..5 in the computer's six
};

// An index names the card that moves within its six. In the first case the king goes for a six;
// the computer has two sixes and the first one is taken. An ace counts 1 here, so in the fifth
// case the human's highest card is the four. No comparison is made between the two cards: the last
// case gives up a six to get a four.
const AdvantageCase kCases[] = {
    {"king for the first six",
     0,
     {pip(3), king(), pip(5), ace(), pip(9), pip(7)},
     {pip(2), pip(6), pip(4), queen(), pip(6, 2), pip(10)},
     1,
     1},
    {"computer dealt first",
     1,
     {pip(3), king(), pip(5), ace(), pip(9), pip(7)},
     {pip(2), pip(6), pip(4), queen(), pip(6, 2), pip(10)},
     1,
     1},
    {"computer holds nothing above four",
     0,
     {pip(3), king(), pip(5), ace(), pip(9), pip(7)},
     {pip(2), pip(3, 0), pip(4), ace(0), ace(2), pip(4, 2)},
     -1,
     -1},
    {"a five for a nine",
     0,
     {pip(5), pip(2), pip(3), ace(), pip(4), pip(5, 0)},
     {pip(9), jack(), pip(9, 0), king(0), pip(10, 0), queen(0)},
     0,
     0},
    {"aces count one for the human",
     1,
     {ace(0), pip(3), ace(2), pip(2, 2), pip(4, 3), pip(2, 3)},
     {king(), pip(8), queen(), pip(5, 0), jack(0), pip(7)},
     4,
     3},
    {"made even when the human's card is lower",
     0,
     {pip(2), pip(3), pip(2, 0), pip(3, 0), ace(), pip(4)},
     {pip(8), pip(9), king(), pip(7), pip(6), pip(10)},
     5,
     4},
};

} // namespace

TEST(DealingAdvantage, ExchangedCards) {
    for (const auto& c : kCases) {
        // These are the four pass starts of a two-player deal: four table cards, then steps of
        // twelve.
        for (int start : {4, 16, 28, 40}) {
            std::vector<int> pass;
            const auto& first = c.firstPlayer == 0 ? c.human : c.computer;
            const auto& second = c.firstPlayer == 0 ? c.computer : c.human;
            pass.insert(pass.end(), first.begin(), first.end());
            pass.insert(pass.end(), second.begin(), second.end());
            auto deck = deckWithPass(start, pass);
            const auto before = deck;
            // The first player owns the first six positions of the pass and the other player the
            // next six, so the same indexes land on different deck positions when the computer is
            // dealt first.
            const int humanStart = c.firstPlayer == 0 ? start : start + 6;
            const int computerStart = c.firstPlayer == 0 ? start + 6 : start;

            bool used = false;
            platform::ScriptedRandom sure({0.99});
            const auto exchange = DealingAdvantage::beforePass(deck, start, c.firstPlayer, 10, used, sure);
            EXPECT_TRUE(exchange.used) << c.what;
            EXPECT_TRUE(used) << c.what << ": the advantage is gone for the deal";
            // With no card above four to give away, the advantage still counts as used for the
            // deal, though the deck does not change.
            if (c.humanIndex < 0) {
                EXPECT_FALSE(exchange.swapped()) << c.what;
                EXPECT_EQ(deck, before) << c.what;
                continue;
            }
            EXPECT_EQ(exchange.humanPosition, humanStart + c.humanIndex) << c.what;
            EXPECT_EQ(exchange.computerPosition, computerStart + c.computerIndex) << c.what;
            EXPECT_EQ(deck[humanStart + c.humanIndex], before[computerStart + c.computerIndex]) << c.what;
            EXPECT_EQ(deck[computerStart + c.computerIndex], before[humanStart + c.humanIndex]) << c.what;
        }
    }
}

TEST(DealingAdvantage, NeverBelowLevelSevenAndAtMostOnceADeal) {
    platform::ScriptedRandom sure({0.99});
    for (int level = 0; level <= 6; ++level) {
        auto deck = Shuffle::orderedDeck();
        bool used = false;
        for (int start : {4, 16, 28, 40})
            EXPECT_FALSE(DealingAdvantage::beforePass(deck, start, 0, level, used, sure).used) << level;
        // Low levels must not use up the flag either.
        EXPECT_FALSE(used);
        EXPECT_EQ(deck, Shuffle::orderedDeck());
        EXPECT_EQ(DealingAdvantage::chancePerPass(level), 0.0);
    }
    auto deck = Shuffle::orderedDeck();
    bool used = false;
    int fired = 0;
    // A draw of 0.99 succeeds on the first pass at level 10; after that the shared flag blocks the
    // other three, so the count stays at 1.
    for (int start : {4, 16, 28, 40})
        fired += DealingAdvantage::beforePass(deck, start, 0, 10, used, sure).used ? 1 : 0;
    EXPECT_EQ(fired, 1);
}

TEST(DealingAdvantage, ThresholdOfTheDraw) {
    // Level 8 fires for r above 0.6 only.
    auto deck = Shuffle::orderedDeck();
    // The comparison is strict: a draw of exactly 0.6 does not fire. The deck carries over between
    // the cases, which is harmless because only the used result is checked.
    for (const auto& [r, fires] :
         std::vector<std::pair<double, bool>>{{0.6, false}, {0.61, true}, {0.1, false}}) {
        bool used = false;
        platform::ScriptedRandom random({r});
        EXPECT_EQ(DealingAdvantage::beforePass(deck, 4, 0, 8, used, random).used, fires) << r;
    }
}

TEST(DealingAdvantage, RatePerPassOverManySeeds) {
    for (int level = 5; level <= 10; ++level) {
        platform::SeededRandom random(static_cast<std::uint64_t>(1000 + level));
        int offered = 0, fired = 0;
        for (int deal = 0; deal < 5000; ++deal) {
            auto deck = Shuffle::shuffledDeck(random);
            bool used = false;
            for (int start : {4, 16, 28, 40}) {
                // The flag has to be read before the call, which may set it. Passes after a
                // success are left out of the rate, since no exchange can happen there; counting
                // them would pull the result below the chance per pass.
                const bool wasUsed = used;
                const bool now =
                    DealingAdvantage::beforePass(deck, start, deal % 2, level, used, random).used;
                if (!wasUsed) {
                    ++offered;
                    fired += now ? 1 : 0;
                }
            }
        }
        const double rate = offered ? static_cast<double>(fired) / offered : 0.0;
        EXPECT_NEAR(rate, DealingAdvantage::chancePerPass(level), 0.02) << "level " << level;
        // The formula starts at level 7 with 0.3 and reaches 0.6 at level 10. It does not extend
        // downwards: level 5 would give 0.1, but the chance there is 0.
        if (level <= 6)
            EXPECT_EQ(fired, 0);
        else
            EXPECT_NEAR(DealingAdvantage::chancePerPass(level), (level - 4) / 10.0, 1e-12);
    }
}

TEST(DealingAdvantage, BadPassesMoveNothing) {
    auto deck = Shuffle::orderedDeck();
    platform::ScriptedRandom sure({0.99});
    // A pass needs twelve cards, so 40 is the last start that fits and 41 would run past the deck.
    // The last two entries have a first player who is neither 0 nor 1.
    for (const auto& [start, first] : std::vector<std::pair<int, int>>{{41, 0}, {-1, 0}, {4, 2}, {4, -1}}) {
        bool used = false;
        const auto exchange = DealingAdvantage::beforePass(deck, start, first, 9, used, sure);
        EXPECT_FALSE(exchange.swapped());
    }
    EXPECT_EQ(deck, Shuffle::orderedDeck());
}
