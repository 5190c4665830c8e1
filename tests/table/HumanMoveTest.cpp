/*
 * Drives the human's turn at the two-player table through taps and checks what it leaves behind:
 * card modes, highlights, scores, mode changes and timing. A test deals a known table and hand,
 * picks a hand card, taps table cards to build groups that add up to it, then confirms with OK or
 * backs out with Cancel. The mode goes from WaitForClick to TakeCards on the pick, to FinishedMove
 * on OK, and to Robot once the move has played out, unless the move ends the match.
 */
#include "CardNumbers.h"
#include "TableApp.h"
#include "harness/ZumbelStandIn.h"

#include <gtest/gtest.h>

using rules::CardMode;

namespace {

// A deal where the human leads: four table cards, then the human's six (slot 0 first), then the computer's.
class HumanMove : public ::testing::Test {
  protected:
    // Puts the table cards at deck positions 0 to 3 and the hand from position 4, so tableCards
    // must hold exactly four cards for slot 0 to get the first hand card. A failed ASSERT here
    // leaves only this helper, and the test body still runs on.
    void deal(const std::vector<int>& tableCards, const std::vector<int>& hand) {
        std::vector<int> deck = tableCards;
        deck.insert(deck.end(), hand.begin(), hand.end());
        app.newMatch(4, 0.0);
        ASSERT_TRUE(app.startDeal(deck));
        ASSERT_EQ(app.mode(), table::MainMode::WaitForClick);
        ASSERT_EQ(app.controls().Ok6Button.currentFrame(), 1);
    }
    // The index is the card's current place in TableCards, so it shifts once cards are taken.
    table::Card& tableCard(int i) { return app.card(app.state().TableCards[static_cast<std::size_t>(i)]); }
    // Hand slots keep their numbers after a play, but a played slot holds -1 and must not be
    // looked up here.
    table::Card& handCard(int slot) {
        return app.card(app.state().OwnCards[0][static_cast<std::size_t>(slot)]);
    }
    // Frame 1 means no hint is shown, and frame 2 is the hint for a tap that makes no sense yet.
    int hint() { return app.controls().ClickToTheCard.currentFrame(); }
    // Searches the whole list of played animations, so it tells whether the remark came at some
    // point, not whether it is running now.
    bool saidRemark(const std::string& label) {
        auto* f = testing_support::ZumbelStandIn::of(app.root().pcFigure());
        return f && std::find(f->animations.begin(), f->animations.end(), label) != f->animations.end();
    }
    // Highlight frames on the table are 1 for free, 2 for pending and 3 for a locked group. The
    // hand card stays at 2 even when its mode becomes InGroup.
    void expectCard(table::Card& c, rules::CardMode mode, int highlight) {
        EXPECT_EQ(c.Mode, mode);
        EXPECT_EQ(c.Mask->currentFrame(), highlight);
    }

    TableApp app;
};

} // namespace

TEST_F(HumanMove, SevenLocksThreeAndFourAsOneGroup) {
    deal({C(3), C(4), C(kKing), C(kQueen)}, {C(7)});
    ASSERT_TRUE(app.tapHand(0));
    EXPECT_EQ(app.mode(), table::MainMode::TakeCards);
    EXPECT_EQ(app.controls().Ok6Button.currentFrame(), 2);
    expectCard(handCard(0), CardMode::Chosen, 2);
    app.tapTable(0);
    expectCard(tableCard(0), CardMode::Pending, 2);
    app.tapTable(1);
    expectCard(tableCard(0), CardMode::InGroup, 3);
    expectCard(tableCard(1), CardMode::InGroup, 3);
    expectCard(handCard(0), CardMode::InGroup, 2);
    expectCard(tableCard(2), CardMode::FreeOnTable, 1);
}

// The king counts 14, so 11 + 3 closes the group, while an ace counted as 1 would give only 4.
TEST_F(HumanMove, KingTakesAnAceAndAThreeWithTheAceAsEleven) {
    deal({C(kAce), C(3), C(9), C(5)}, {C(kKing)});
    app.tapHand(0);
    app.tapTable(0);
    expectCard(tableCard(0), CardMode::Pending, 2);
    app.tapTable(1);
    expectCard(tableCard(0), CardMode::InGroup, 3);
    expectCard(tableCard(1), CardMode::InGroup, 3);
}

TEST_F(HumanMove, TapOnAPendingHighlightReleasesTheOpenGroupOnly) {
    deal({C(3), C(4), C(2), C(9)}, {C(5)});
    app.tapHand(0);
    // 2 + 3 makes the five and locks that group. The 4 and 9 tapped later add up to 13 and stay
    // open, so the release has one group of either kind to tell apart.
    app.tapTable(2);
    app.tapTable(0);
    expectCard(tableCard(2), CardMode::InGroup, 3);
    app.tapTable(0); // a card of a completed group takes no tap
    app.tapTable(1);
    app.tapTable(3);
    expectCard(tableCard(1), CardMode::Pending, 2);
    expectCard(tableCard(3), CardMode::Pending, 2);
    app.tapTable(1);
    expectCard(tableCard(1), CardMode::FreeOnTable, 1);
    expectCard(tableCard(3), CardMode::FreeOnTable, 1);
    expectCard(tableCard(0), CardMode::InGroup, 3);
    expectCard(tableCard(2), CardMode::InGroup, 3);
    EXPECT_EQ(hint(), 1);
}

// 3 + 4 passes the five, yet nothing is released by itself: both cards wait until one of them is
// tapped again.
TEST_F(HumanMove, FiveLeavesThreeAndFourPendingUntilReleased) {
    deal({C(3), C(4), C(9), C(kQueen)}, {C(5)});
    app.tapHand(0);
    app.tapTable(0);
    app.tapTable(1);
    expectCard(tableCard(0), CardMode::Pending, 2);
    expectCard(tableCard(1), CardMode::Pending, 2);
    app.tapTable(0);
    expectCard(tableCard(0), CardMode::FreeOnTable, 1);
    expectCard(tableCard(1), CardMode::FreeOnTable, 1);
    EXPECT_EQ(app.mode(), table::MainMode::TakeCards);
}

TEST_F(HumanMove, TenTakesTwoGroupsForTwoPointsAndLandsOnTime) {
    deal({C(4), C(6), C(10, 1), C(5)}, {C(10, 3)});
    app.tapHand(0);
    app.tapTable(0);
    app.tapTable(1);
    app.tapTable(2);
    expectCard(tableCard(2), CardMode::InGroup, 3);
    const double okAt = app.harness().loop().now();
    app.tapOk();
    EXPECT_EQ(app.mode(), table::MainMode::FinishedMove);
    EXPECT_EQ(app.controls().Ok6Button.currentFrame(), 1);
    // A take ends exactly 650 ms after OK, 144 ms later than a card that is just laid (506 ms).
    app.advance(649);
    EXPECT_EQ(app.mode(), table::MainMode::FinishedMove);
    app.advance(1);
    EXPECT_EQ(app.mode(), table::MainMode::Robot) << app.harness().loop().now() - okAt;
    EXPECT_EQ(app.state().GamePoints[0], 2);
    EXPECT_EQ(app.state().MatchPoints[0], 2);
    EXPECT_EQ(app.state().LastPlayerHand, 0);
    ASSERT_EQ(app.state().TableCards.size(), 1u);
    EXPECT_EQ(tableCard(0).Id, C(5));
    EXPECT_EQ(app.state().OwnCards[0][0], -1);
    // Positions 0 to 2 are the 4, 6 and ten from the table, and position 4 is the human's slot 0.
    // Position 3, the five, stays behind and becomes table index 0.
    for (const int pos : {0, 1, 2, 4})
        EXPECT_EQ(app.card(pos).Mode, CardMode::Taken0);
    // The picture shows the score plus one, so 2 points are frame 3.
    EXPECT_EQ(app.state().MatchPointsPicture[0]->currentFrame(), 3);
}

TEST_F(HumanMove, CancelFreesTheTableCardsBeforeTheHandCardReturns) {
    deal({C(3), C(4), C(9), C(kQueen)}, {C(7)});
    app.tapHand(0);
    app.tapTable(0);
    app.tapTable(1);
    ASSERT_EQ(tableCard(0).Mode, CardMode::InGroup);
    app.tapCancel();
    expectCard(tableCard(0), CardMode::FreeOnTable, 1);
    expectCard(tableCard(1), CardMode::FreeOnTable, 1);
    expectCard(handCard(0), CardMode::InHand0, 1);
    EXPECT_EQ(app.mode(), table::MainMode::WaitForClick);
    EXPECT_EQ(app.controls().Ok6Button.currentFrame(), 1);
    EXPECT_EQ(app.state().TableCards.size(), 4u);
}

TEST_F(HumanMove, ChoosingAnotherCardDropsTheFirstWithItsGroups) {
    deal({C(3), C(4), C(9), C(kQueen)}, {C(7), C(9, 2)});
    app.tapHand(0);
    app.tapTable(0);
    app.tapTable(1);
    app.tapHand(1);
    expectCard(handCard(0), CardMode::InHand0, 1);
    expectCard(handCard(1), CardMode::Chosen, 2);
    expectCard(tableCard(0), CardMode::FreeOnTable, 1);
    expectCard(tableCard(1), CardMode::FreeOnTable, 1);
    EXPECT_EQ(app.state().PlayerDropId, 1);
    EXPECT_EQ(app.controls().Ok6Button.currentFrame(), 2);
    // The lone nine locks at once because it equals the new card; against the dropped seven it
    // could not.
    app.tapTable(2);
    expectCard(tableCard(2), CardMode::InGroup, 3);
}

// A pending 3 is no complete group for the five, so OK takes nothing, frees the 3 and adds the
// five as the fifth table card.
TEST_F(HumanMove, OkWithOnlyPendingCardsLaysTheCard) {
    deal({C(3), C(4), C(9), C(kQueen)}, {C(5)});
    app.tapHand(0);
    app.tapTable(0);
    const double okAt = app.harness().loop().now();
    app.tapOk();
    ASSERT_TRUE(app.runUntil([&] { return app.mode() == table::MainMode::Robot; }, 2000));
    EXPECT_DOUBLE_EQ(app.harness().loop().now() - okAt, 506);
    ASSERT_EQ(app.state().TableCards.size(), 5u);
    EXPECT_EQ(tableCard(4).Id, C(5));
    for (int i = 0; i < 5; ++i)
        expectCard(tableCard(i), CardMode::FreeOnTable, 1);
    EXPECT_EQ(app.state().MatchPoints[0], 0);
    EXPECT_DOUBLE_EQ(tableCard(4).x(), app.root().layout.TablePosX[0][4]);
}

TEST_F(HumanMove, HintOnOkCancelAndTapsBeforeAChoice) {
    deal({C(3), C(4), C(9), C(kQueen)}, {C(5)});
    auto& stage = app.harness().stage();
    app.tapOk();
    EXPECT_EQ(hint(), 2);
    // Choosing a hand card sets the hint back to frame 1. The choose-and-cancel pairs below rely
    // on this: without them a 2 left by the previous tap would satisfy the next check.
    app.tapHand(0);
    EXPECT_EQ(hint(), 1);
    app.tapCancel();
    EXPECT_EQ(app.mode(), table::MainMode::WaitForClick);
    EXPECT_EQ(hint(), 1);
    app.tapCancel();
    EXPECT_EQ(hint(), 2);
    app.tapHand(0);
    app.tapCancel();
    app.tapTable(0);
    EXPECT_EQ(hint(), 2);
    EXPECT_EQ(tableCard(0).Mode, CardMode::FreeOnTable);
    app.tapHand(0);
    app.tapCancel();
    stage.dispatchClick(app.card(app.state().OwnCards[1][0])); // a computer's card
    EXPECT_EQ(hint(), 2);
    app.tapHand(0);
    app.tapCancel();
    // Four table cards and two hands of six use positions 0 to 15, so the last card is still
    // undealt.
    stage.dispatchClick(app.card(51)); // the stock
    EXPECT_EQ(hint(), 2);
    EXPECT_EQ(app.mode(), table::MainMode::WaitForClick);
}

TEST_F(HumanMove, TablaScoresAndTheNextCardLandsOnTheFirstSlot) {
    // 2 + 3 + 4 + 5 is 14, so the group closes only on the fourth tap and the king clears the
    // table.
    deal({C(2), C(3), C(4), C(5)}, {C(kKing)});
    app.tapHand(0);
    for (int i = 0; i < 4; ++i)
        app.tapTable(i);
    ASSERT_EQ(tableCard(3).Mode, CardMode::InGroup);
    app.tapOk();
    ASSERT_TRUE(app.runUntil([&] { return app.mode() == table::MainMode::Robot; }, 2000));
    EXPECT_TRUE(app.state().TableCards.empty());
    EXPECT_EQ(app.state().TablePoints[0], 1);
    EXPECT_EQ(app.state().GamePoints[0], 1);
    // The king gives one point to both totals, and the tabla adds its own point to the match total
    // only.
    EXPECT_EQ(app.state().MatchPoints[0], 2);
    if (app.state().TablePointsPicture[0]->hasData()) {
        EXPECT_EQ(app.state().TablePointsPicture[0]->currentFrame(), 2);
    }
    EXPECT_TRUE(saidRemark("Point_for_you"));
    EXPECT_DOUBLE_EQ(app.state().TargetX, app.root().layout.TablePosX[0][0]);
    EXPECT_DOUBLE_EQ(app.state().TargetY, app.root().layout.TablePosY[0][0]);
}

TEST_F(HumanMove, TapsDoNothingWhileTheComputerMoves) {
    deal({C(3), C(4), C(9), C(kQueen)}, {C(5), C(6)});
    app.playFirstCard();
    ASSERT_TRUE(app.runUntil([&] { return app.mode() == table::MainMode::Robot; }, 2000));
    app.tapHand(1);
    app.tapOk();
    app.tapCancel();
    EXPECT_EQ(handCard(1).Mode, CardMode::InHand0);
    // The hint stays off too: out of turn, taps are ignored rather than answered as mistakes.
    EXPECT_EQ(hint(), 1);
    EXPECT_EQ(app.mode(), table::MainMode::Robot);
}

TEST_F(HumanMove, ReachingTheTargetEndsTheMatchAtOnce) {
    deal({C(10, 1), C(3), C(9), C(kQueen)}, {C(10, 3)});
    // Set after deal(), which starts a new match. The two tens bring 2 points, taking 99 to 101.
    app.state().MatchPoints[0] = 99;
    app.tapHand(0);
    app.tapTable(0);
    app.tapOk();
    ASSERT_TRUE(app.runUntil([&] { return app.table().matchEnd().lastWinner() == 0; }, 2000));
    EXPECT_EQ(app.state().MatchPoints[0], 101);
    EXPECT_EQ(app.mode(), table::MainMode::FinishedMove);
    EXPECT_TRUE(app.controls().Screen6Result.visible());
    // Result frames go in steps of three per background: 2 for BackgroundId 2, 5 for 3, 8 for 4.
    EXPECT_EQ(app.controls().Screen6Result.currentFrame(), 2 + 3 * (app.root().settings.BackgroundId - 2));
    const int dealt = app.state().CardAnimationId;
    // Ten seconds is far longer than a move takes, so a computer turn or further deal still
    // scheduled would show up here.
    app.advance(10000);
    EXPECT_EQ(app.state().CardAnimationId, dealt);
    EXPECT_EQ(app.mode(), table::MainMode::FinishedMove);
    ASSERT_TRUE(app.tap(app.controls().Screen6Result));
    EXPECT_EQ(app.mode(), table::MainMode::Menu);
    EXPECT_TRUE(app.root().screens().isVisible(shell::ScreenId::Screen2));
}
