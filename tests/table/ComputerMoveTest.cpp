/*
 * Plays the computer's turns on a simulated clock and checks what it captures, how long a move
 * takes and which points are booked. The single-move tests stack the deck so that the computer
 * leads from a known hand, then run to the human's turn and compare the table. The whole-match
 * tests fix the random draws instead and answer the computer with a simple scripted player,
 * checking the cards before each scripted turn and the points whenever a new deal begins.
 * Throughout, the table and hand lists hold deck positions, while the expected captures are card
 * numbers, so one has to be looked up from the other.
 */
#include "CardNumbers.h"
#include "TableApp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// The computer leads: four table cards, then the computer's six, then the human's six.
class ComputerMove : public ::testing::Test {
  protected:
    // The first draw of 0.9 gives the computer the lead. Only the first ten deck positions are
    // stacked; the human's cards are left open. The clock is read last, so turnStart excludes the
    // dealing. A failing ASSERT leaves only this helper, and the test body carries on.
    void deal(int level, const std::vector<int>& tableCards, const std::vector<int>& robotHand) {
        std::vector<int> deck = tableCards;
        deck.insert(deck.end(), robotHand.begin(), robotHand.end());
        app.newMatch(level, 0.9);
        ASSERT_TRUE(app.startDeal(deck));
        ASSERT_EQ(app.mode(), table::MainMode::Robot);
        turnStart = app.harness().loop().now();
    }
    // Runs the computer's move to the hand-over of the turn; the time it took.
    double runMove() {
        EXPECT_TRUE(app.waitForHumanTurn(10000));
        return app.harness().loop().now() - turnStart;
    }
    // Gives card numbers, not positions, in ascending order, so a comparison does not depend on
    // the order of capture. The played card is included.
    std::vector<int> takenBy(int seat) {
        std::vector<int> ids;
        for (int p = 0; p < 52; ++p)
            if (app.card(p).Mode == rules::takenMode(seat))
                ids.push_back(app.card(p).Id);
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    TableApp app;
    double turnStart = 0;
};

} // namespace

struct SearchCase {
    int level;
    std::vector<int> taken; // besides the played king
    int points;
};

// ComputerMove is already a test fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class ComputerCapture : public ComputerMove, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(ComputerCapture, KingTakesWhatItsLevelFindsWithBothHands) {
    const auto c = GetParam();
    const int king = C(kKing, 1);
    // The king counts 14 and is the only card in this hand that can take anything. The table
    // offers two ways to 14, 4 + 10 and 3 + 4 + 7, and both need the 4, so the computer has to
    // choose.
    deal(c.level, {C(3), C(4), C(7), C(10, 1)}, {king, C(5), C(6), C(8), C(9), C(kJack)});
    // 1000 pause, flight, 450, hand back, search, 1000 pause, hands come, hands go: 16 ms steps.
    EXPECT_DOUBLE_EQ(runMove(), 1000 + 9 * 16 + 450 + 10 * 16 + 1000 + 10 * 16 + 10 * 16);
    std::vector<int> expected = c.taken;
    expected.push_back(king);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(takenBy(1), expected);
    EXPECT_EQ(app.state().GamePoints[1], c.points);
    EXPECT_EQ(app.state().MatchPoints[1], c.points);
    EXPECT_EQ(app.state().LastPlayerHand, 1);
    // The king joins the captured cards and never the table, so 4 - 2 = 2 or 4 - 3 = 1 cards
    // remain.
    EXPECT_EQ(app.state().TableCards.size(), 4u - c.taken.size());
    for (const int pos : app.state().TableCards) {
        EXPECT_EQ(app.card(pos).Mode, rules::CardMode::FreeOnTable);
        // Frame 1 is the unmarked state; cards left behind must not keep a capture mark.
        EXPECT_EQ(app.card(pos).Mask->currentFrame(), 1);
    }
    // The king was dealt to slot 0. A played slot becomes -1 and the other cards keep their
    // places.
    EXPECT_EQ(app.state().OwnCards[1][0], -1);
    // The pointer may be null, so the resting position is checked only when the hands exist.
    if (auto* hands = app.state().RobotTwoHands) {
        EXPECT_DOUBLE_EQ(hands->y(), -280);
    }
}

// Levels 0 and 2 choose 4 + 10 for two points, one for the ten and one for the king. Levels 3 and
// 8 choose 3 + 4 + 7, which takes more cards but scores only the king.
INSTANTIATE_TEST_SUITE_P(Levels, ComputerCapture,
                         ::testing::Values(SearchCase{0, {C(4), C(10, 1)}, 2},
                                           SearchCase{2, {C(4), C(10, 1)}, 2},
                                           SearchCase{3, {C(3), C(4), C(7)}, 1},
                                           SearchCase{8, {C(3), C(4), C(7)}, 1}),
                         [](const auto& p) { return "Level" + std::to_string(p.param.level); });

TEST_F(ComputerMove, ACardThatTakesNothingStaysFaceUpOnItsSlot) {
    // The table cards can make 3, 4, 7, 10, 11, 13, 14, 17, 20, 21 and 24, and no card of this
    // hand has one of these values.
    deal(4, {C(3), C(4), C(7), C(10, 1)}, {C(2), C(5, 2), C(6, 2), C(8, 2), C(9, 2), C(kJack)});
    // 1000 + 144 + 450 + 160 + 16 = 1770 ms; without a capture the second pause and both flights
    // of the hands drop out.
    EXPECT_DOUBLE_EQ(runMove(), 1000 + 9 * 16 + 450 + 10 * 16 + 16);
    auto& t = app.state();
    // A laid card goes to the end of the list, so the fifth entry lies on slot 4 of layout 0.
    ASSERT_EQ(t.TableCards.size(), 5u);
    auto& laid = app.card(t.TableCards[4]);
    EXPECT_EQ(laid.Mode, rules::CardMode::FreeOnTable);
    EXPECT_EQ(laid.currentFrame(), rules::Card::faceFrame(laid.Id, app.root().settings.DeckId));
    EXPECT_DOUBLE_EQ(laid.x(), app.root().layout.TablePosX[0][4]);
    EXPECT_DOUBLE_EQ(laid.y(), app.root().layout.TablePosY[0][4]);
    EXPECT_EQ(t.MatchPoints[1], 0);
    EXPECT_TRUE(takenBy(1).empty());
}

TEST_F(ComputerMove, PrefersTheTenOfDiamondsOverAnotherTen) {
    // The queen counts 13 and makes 3 + 10 with either ten. The ten of diamonds, suit 2, is worth
    // two points, so with the queen the move brings three.
    deal(4, {C(3), C(10, 1), C(10, 2), C(9)}, {C(kQueen), C(5, 2), C(6, 2), C(8, 2), C(2, 2), C(kJack)});
    runMove();
    EXPECT_EQ(takenBy(1), (std::vector<int>{C(3), C(10, 2), C(kQueen)}));
    EXPECT_EQ(app.state().MatchPoints[1], 3);
}

TEST_F(ComputerMove, FastPlayKeepsOnlyTheFixedPauses) {
    // Shrinks each animation step from 16 ms to 1 ms but leaves the pauses alone: 1000 + 9 + 450 +
    // 10 + 1000 + 10 + 10 = 2489 ms.
    app.root().settings.ShowHandId = 2;
    deal(0, {C(3), C(4), C(7), C(10, 1)}, {C(kKing, 1), C(5), C(6), C(8), C(9), C(kJack)});
    EXPECT_DOUBLE_EQ(runMove(), 1000 + 9 * 1 + 450 + 10 * 1 + 1000 + 10 * 1 + 10 * 1);
}

TEST_F(ComputerMove, LeavingTheTableStopsTheMoveAtItsNextStep) {
    deal(4, {C(3), C(4), C(7), C(10, 1)}, {C(kKing, 1), C(5), C(6), C(8), C(9), C(kJack)});
    // 2254 ms in all, halfway through the second pause, which begins at 1754 ms. The capture is
    // chosen but not yet booked.
    app.advance(1000 + 9 * 16 + 450 + 10 * 16 + 500); // the hands wait above the marked cards
    ASSERT_EQ(app.mode(), table::MainMode::Robot);
    ASSERT_TRUE(app.tap(app.controls().Exit6Button));
    // Long enough for any step still waiting to run, so an abandoned move would show up as points
    // or taken cards.
    app.advance(10000);
    EXPECT_EQ(app.mode(), table::MainMode::Menu);
    EXPECT_EQ(app.state().MatchPoints[1], 0);
    EXPECT_TRUE(takenBy(1).empty());
}

namespace {

// The scripted player: takes an equal single when it can, else lays its first card; taps on through any
// deal result the table shows.
void scriptedTurn(TableApp& app) {
    auto& t = app.state();
    for (int slot = 0; slot < 6; ++slot) {
        const int pos = t.OwnCards[0][static_cast<std::size_t>(slot)];
        // The slot's card has already been played.
        if (pos < 0)
            continue;
        for (std::size_t i = 0; i < t.TableCards.size(); ++i)
            if (app.card(t.TableCards[i]).Value == app.card(pos).Value) {
                // The hand card is chosen first, then the table card, and OK confirms the capture.
                app.tapHand(slot);
                app.tapTable(static_cast<int>(i));
                app.tapOk();
                return;
            }
    }
    app.playFirstCard();
}

// Every card is in exactly one place and the table list matches the cards' states.
void expectConsistent(TableApp& app) {
    // Holds only between moves, because a card in flight is in none of the states counted below.
    auto& t = app.state();
    for (const int pos : t.TableCards)
        EXPECT_EQ(app.card(pos).Mode, rules::CardMode::FreeOnTable);
    for (int seat = 0; seat < 2; ++seat)
        for (const int pos : t.OwnCards[static_cast<std::size_t>(seat)])
            if (pos >= 0) {
                EXPECT_EQ(app.card(pos).Mode, rules::handMode(seat));
            }
    int placed = 0;
    for (int p = 0; p < 52; ++p) {
        using rules::CardMode;
        const CardMode m = app.card(p).Mode;
        // A card has a single Mode, so a total of 52 means that every card is in one of these six
        // places.
        placed += (m == CardMode::InHand0 || m == CardMode::InHand1 || m == CardMode::FreeOnTable ||
                   m == CardMode::InStock || m == CardMode::Taken0 || m == CardMode::Taken1)
                      ? 1
                      : 0;
    }
    EXPECT_EQ(placed, 52);
}

} // namespace

// A strength level and the number every random draw after the first gives (it fixes the shuffle, the card
// choice and whether the dealing advantage fires).
class WholeMatch : public ::testing::TestWithParam<std::tuple<int, double>> {};

TEST_P(WholeMatch, RunsToItsEndAgainstTheScriptedPlayer) {
    const auto [level, draws] = GetParam();
    TableApp app;
    app.root().settings.ShowHandId = 2;
    app.random().setFallback(draws);
    app.newMatch(level, 0.3);
    ASSERT_TRUE(app.startDeal());
    int deals = 0;
    int previousDealt = app.state().CardAnimationId;
    int bookedAtEnd = -1; // deal points of both seats once the deal is played out
    bool bonusGiven = false;
    const bool ended = app.playUntil(
        [&] {
            auto& t = app.state();
            // True once all cards are dealt and played. The values are refreshed on each poll, so
            // the last look before the next deal is the one compared.
            if (t.CardAnimationId == 52 && t.MoveId == 52) {
                bookedAtEnd = t.GamePoints[0] + t.GamePoints[1];
                bonusGiven = t.WhoTakesMaxCards >= 0;
            }
            // The dealt count only drops when a new deal is set up, which makes the drop the sign
            // that the previous deal is over.
            if (t.CardAnimationId < previousDealt) {
                // A new deal has been set up: the last one booked every card point and the bonus.
                ++deals;
                // 22 card points, or 25 when one seat took the most cards. WhoTakesMaxCards stays
                // negative when nobody gets the bonus of 3.
                EXPECT_EQ(bookedAtEnd, 22 + (bonusGiven ? 3 : 0)) << "deal " << deals;
            }
            previousDealt = t.CardAnimationId;
            return app.table().matchEnd().lastWinner() >= 0;
        },
        [&] {
            // The deal result has to be dismissed before the match goes on, so no card is played
            // in this step.
            if (app.controls().AfterPlayButton.visible()) {
                app.tap(app.controls().AfterPlayButton);
                return;
            }
            expectConsistent(app);
            scriptedTurn(app);
        },
        2'000'000);
    ASSERT_TRUE(ended);
    const int winner = app.table().matchEnd().lastWinner();
    EXPECT_GE(app.state().MatchPoints[static_cast<std::size_t>(winner)], 101);
    EXPECT_TRUE(app.controls().Screen6Result.visible());
    EXPECT_GE(deals, 1);
}

// Six levels with two draws each make twelve matches.
INSTANTIATE_TEST_SUITE_P(Levels, WholeMatch,
                         ::testing::Combine(::testing::Values(0, 1, 2, 4, 8, 10),
                                            ::testing::Values(0.37, 0.95)),
                         [](const auto& p) {
                             // Test names cannot contain a dot, so 0.37 appears as Draws37.
                             return "Level" + std::to_string(std::get<0>(p.param)) + "Draws" +
                                    std::to_string(std::lround(std::get<1>(p.param) * 100));
                         });
