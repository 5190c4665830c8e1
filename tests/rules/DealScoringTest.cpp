/*
 * Checks how a deal is scored, first rule by rule and then over whole simulated deals. The small
 * tests fix who earns the most-cards bonus, what a capture or the final sweep adds to the tally,
 * and when a match target is reached. The simulation shuffles, deals in passes, lets the
 * computer's rules choose for all seats and feeds the captures into one tally. Its checks are
 * totals that hold however the cards fall, so a card lost or counted twice at any stage shows up
 * there.
 */
#include "CardNames.h"
#include "table/rules/CaptureSearch.h"
#include "table/rules/Card.h"
#include "table/rules/DealOrder.h"
#include "table/rules/DealTally.h"
#include "table/rules/DealingAdvantage.h"
#include "table/rules/Intelligence.h"
#include "table/rules/MatchTarget.h"
#include "table/rules/MostCardsBonus.h"
#include "table/rules/Shuffle.h"

#include <gtest/gtest.h>

#include <vector>

using namespace rules;
using namespace cards;

TEST(MostCardsBonus, StrictlyLargestCountOnly) {
    // A tie matters only at the top: {3, 5, 5, 39} still goes to seat 3, while two seats on 20
    // leave the bonus with nobody (-1).
    const struct {
        std::vector<int> counts;
        int seat;
    } cases[] = {{{27, 25}, 0},          {{20, 32}, 1},         {{26, 26}, -1},     {{10, 10, 20, 12}, 2},
                 {{13, 13, 13, 13}, -1}, {{20, 10, 20, 2}, -1}, {{3, 5, 5, 39}, 3}, {{}, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(MostCardsBonus::seatFor(c.counts), c.seat);
}

TEST(MostCardsBonus, PairsGoToThePartnerWithMoreCards) {
    // Seats 0 and 2 play against 1 and 3. The pair sums are compared first, then the partners:
    // {10, 12, 15, 15} gives 25 against 27, so seat 3 wins with 15 over 12. Partners level at 14
    // in {14, 10, 14, 14} resolve to the lower seat.
    const struct {
        std::vector<int> counts;
        int seat;
    } cases[] = {{{10, 12, 15, 15}, 3}, {{14, 12, 12, 14}, -1}, {{14, 10, 14, 14}, 0},
                 {{10, 13, 17, 12}, 2}, {{16, 14, 11, 12}, 0},  {{5, 16, 16, 15}, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(MostCardsBonus::seatForPairs(c.counts), c.seat);
}

TEST(DealTally, CapturesTablasAndSweep) {
    DealTally tally(2);
    EXPECT_EQ(tally.recordCapture(0, std::vector<int>{pip(10), kTenOfDiamonds}, false), 3);
    EXPECT_EQ(tally.recordCapture(1, std::vector<int>{pip(5), pip(5, 0)}, true), 1) << "a tabla is a point";
    EXPECT_EQ(tally.sweepLeftover(1, std::vector<int>{ace(), kTwoOfClubs, pip(7)}), 2)
        << "no tabla in a sweep";
    EXPECT_EQ(tally.recordCapture(2, std::vector<int>{king()}, true), 0) << "no third seat at two players";

    // Totals are read after the sweep because the bonus depends on final card counts: 2 against 2
    // + 3 = 5.
    const auto human = tally.totals(0, false);
    const auto computer = tally.totals(1, false);
    EXPECT_EQ(human.cards, 2);
    EXPECT_EQ(computer.cards, 5);
    EXPECT_EQ(tally.bonusSeat(false), 1);
    EXPECT_EQ(computer.bonus, 3);
    // Game points are card points plus bonus; the tabla enters only the match gain, which is
    // therefore one higher.
    EXPECT_EQ(computer.gamePoints, 2 + 3);
    EXPECT_EQ(computer.matchGain, 2 + 3 + 1);
    EXPECT_EQ(human.matchGain, 3);
}

// The sweep goes to the last capturer; one who does not sit at this table (a seat 2 or 3 carried over from
// a four-player match, or no seat at all) hands it to seat 0, so the deal still shares out all 52 cards.
TEST(DealTally, LeftoverReceiverIsOneRuleForEverySeatCount) {
    const struct {
        int seats, lastCapturer, receiver;
    } cases[] = {{2, 0, 0}, {2, 1, 1}, {2, 2, 0}, {2, 3, 0}, {2, -1, 0},
                 {4, 0, 0}, {4, 2, 2}, {4, 3, 3}, {4, 4, 0}, {4, -1, 0}};
    for (const auto& c : cases) {
        // A fresh tally per case keeps the counts below from adding up across cases.
        DealTally tally(c.seats);
        EXPECT_EQ(tally.leftoverReceiver(c.lastCapturer), c.receiver) << c.seats << " " << c.lastCapturer;
        // The returned 3 is points (king 1, seven 0, ten of diamonds 2), while the 3 on the next
        // line is the number of cards.
        EXPECT_EQ(tally.sweepLeftover(c.lastCapturer, std::vector<int>{king(), pip(7), kTenOfDiamonds}), 3);
        EXPECT_EQ(tally.cardsTaken(c.receiver), 3);
        EXPECT_EQ(tally.tablas(c.receiver), 0) << "a sweep is never a tabla";
    }
}

TEST(MatchTarget, OwnTotalOrEitherPairsSum) {
    // In pairs mode the seat asked about does not matter: {60, 0, 41, 0} is reached for seat 1
    // too, because seats 0 and 2 hold 101 together. Individually only the seat's own total counts,
    // and a seat outside the list is never there.
    const struct {
        std::vector<int> points;
        int seat;
        bool pairs;
        bool reached;
    } cases[] = {
        {{101, 0}, 0, false, true},         {{100, 0}, 0, false, false},
        {{0, 101}, 0, false, false},        {{0, 101}, 1, false, true},
        {{0, 0, 101, 0}, 2, false, true},   {{0, 0, 101, 0}, 3, false, false},
        {{60, 0, 41, 0}, 2, true, true},    {{60, 0, 41, 0}, 1, true, true},
        {{61, 50, 40, 50}, 0, true, true},  {{61, 50, 40, 50}, 3, true, true},
        {{60, 51, 40, 50}, 0, true, true},  {{61, 50, 40, 50}, -1, true, true},
        {{60, 50, 40, 50}, 0, true, false}, {{101}, 3, false, false},
        {{101}, -1, false, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MatchTarget::reached(c.points, c.seat, 101, c.pairs), c.reached)
            << c.seat << (c.pairs ? " pairs" : " individual");
    const std::vector<int> points{10, 20, 30, 40};
    EXPECT_EQ(MatchTarget::pairTotal(points, 0), 40);
    EXPECT_EQ(MatchTarget::pairTotal(points, 2), 40);
    EXPECT_EQ(MatchTarget::pairTotal(points, 3), 60);
    EXPECT_TRUE(MatchTarget::sameSide(0, 2));
    EXPECT_FALSE(MatchTarget::sameSide(1, 2));
}

namespace {

struct DealOutcome {
    DealTally tally;
    bool pairs = false;
};

// Plays one whole deal with every seat choosing by the computer's rules; returns the score sheet.
DealOutcome playDeal(int players, int level, int firstPlayer, std::uint64_t seed, bool pairs) {
    // One generator serves the shuffle, the advantage and the choices, so an extra draw anywhere
    // changes the rest of the deal for that seed.
    platform::SeededRandom random(seed);
    auto deck = Shuffle::shuffledDeck(random);
    DealOutcome out{DealTally(players), pairs};
    std::vector<int> table(deck.begin(), deck.begin() + 4);
    bool advantageUsed = false;
    // If nobody captures in the whole deal, the sweep goes to seat 0.
    int lastCapturer = 0;
    const auto limits = players == 2 ? CaptureLimits::twoPlayer(level) : CaptureLimits::fourPlayer(level);
    const int maxSet =
        players == 2 ? Intelligence::setLimit(level, -1) : Intelligence::setLimitFourPlayer(level);
    int seat = firstPlayer;
    for (int pass = 0; pass < DealOrder::passCount(players); ++pass) {
        const int start = DealOrder::passStart(players, pass);
        // This must run before the hands are filled: the exchange happens inside the deck, and
        // hands copied earlier would keep the old cards. The used flag lives outside the loop so
        // that it lasts for the whole deal.
        if (players == 2)
            DealingAdvantage::beforePass(deck, start, firstPlayer, level, advantageUsed, random);
        std::vector<std::vector<int>> hands(players, std::vector<int>(6, -1));
        for (int position = start; position < start + DealOrder::passSize(players); ++position) {
            const auto p = DealOrder::placementOf(position, firstPlayer, players);
            hands[p.seat][p.slot] = deck[position];
        }
        // There are as many moves as cards dealt in the pass, so the hands are empty again when
        // the next pass starts.
        for (int move = 0; move < DealOrder::passSize(players); ++move) {
            const int slot = Intelligence::choose(hands[seat], table, maxSet, random).slot;
            EXPECT_GE(slot, 0);
            const int played = hands[seat][slot];
            hands[seat][slot] = -1;
            const auto result = CaptureSearch::TryTakeCards(played, table, limits);
            if (result.takes()) {
                // The played card goes into the pile with what it takes. Bit i of the mask means
                // table position i, so the table must stay unchanged between the search and this
                // split.
                std::vector<int> taken{played}, kept;
                for (int i = 0; i < static_cast<int>(table.size()); ++i)
                    (result.marked & (std::uint64_t{1} << i) ? taken : kept).push_back(table[i]);
                table = kept;
                // The table already holds only the kept cards here, so an empty one means the
                // capture cleared it, which is a tabla.
                out.tally.recordCapture(seat, taken, table.empty());
                lastCapturer = seat;
            } else {
                table.push_back(played);
            }
            seat = DealOrder::nextSeat(seat, players);
        }
    }
    out.tally.sweepLeftover(lastCapturer, table);
    return out;
}

} // namespace

TEST(DealTally, WholeDealsShareOutTheDeck) {
    int bonuses = 0, tablas = 0;
    for (const auto& [players, pairs] :
         std::vector<std::pair<int, bool>>{{2, false}, {4, false}, {4, true}}) {
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            // The seeds run through levels 0 to 10 and also move the first player around the
            // seats.
            const int level = static_cast<int>(seed % 11);
            const auto deal = playDeal(players, level, static_cast<int>(seed % players), seed, pairs);
            int cards = 0, cardPoints = 0, dealTablas = 0, bonus = 0, gain = 0;
            for (int s = 0; s < players; ++s) {
                const auto t = deal.tally.totals(s, pairs);
                cards += t.cards;
                cardPoints += t.cardPoints;
                dealTablas += t.tablas;
                bonus += t.bonus;
                gain += t.matchGain;
            }
            EXPECT_EQ(cards, 52) << seed;
            EXPECT_EQ(cardPoints, Card::kDeckPoints) << seed;
            // The bonus is summed over the seats, so 6 would mean that two partners had both
            // received it.
            EXPECT_TRUE(bonus == 0 || bonus == 3) << seed;
            EXPECT_EQ(bonus == 3, deal.tally.bonusSeat(pairs) >= 0) << seed;
            EXPECT_EQ(gain, Card::kDeckPoints + bonus + dealTablas) << seed;
            bonuses += bonus / 3;
            tablas += dealTablas;
        }
    }
    // There are 3 * 40 = 120 deals, so the bound asks for a bonus holder in more than half.
    EXPECT_GT(bonuses, 60) << "most deals have a bonus holder";
    EXPECT_GT(tablas, 0) << "some deals see a tabla";
}
