/*
 * Plays or stages a deal on the virtual clock up to its close, then checks the points, the bonus,
 * the piles and the result panel. The scoring tests play real turns until the result appears. The
 * pile and leftover tests start a match, overwrite the card modes by hand and call
 * AllCardsAreDroped directly, so the card counts are known in advance. The match totals already
 * there are saved before that call, and the tests check what is added to them. After the bonus
 * comes a pause under a mask, and only then the panel.
 */
#include "MatchPlay.h"

#include <gtest/gtest.h>

namespace {

// Each background has its own run of three result frames, starting at BackgroundId 2. Background 2
// gives 0 and background 4 gives 6, so the plain deal result is then frame 1 or frame 7.
int offset(TableApp& app) {
    return 3 * (app.root().settings.BackgroundId - 2);
}

} // namespace

// One way of playing a whole deal; the name becomes the test's suffix.
struct ScoringCase {
    const char* name;
    bool takes;       // the human takes what it can, else lays every card
    double firstDraw; // 0: the human leads, 0.9: the computer
};

class DealEndScoring : public ::testing::TestWithParam<ScoringCase> {};

// Whatever is played, a deal hands out the deck's 22 card points, the bonus to the seat with strictly more
// cards, and one point per tabla on the match totals only.
TEST_P(DealEndScoring, CardPointsBonusAndTablasAddUp) {
    const auto c = GetParam();
    TableApp app;
    MatchPlay play(app);
    ASSERT_TRUE(play.start(4, c.firstDraw));
    ASSERT_TRUE(play.toDealResult([&] { c.takes ? play.take() : play.lay(); }));

    auto& t = app.state();
    // The holder below is worked out from these two counts, so a lost or doubly counted card must
    // stop the test here.
    ASSERT_EQ(t.EndNumberOfCards[0] + t.EndNumberOfCards[1], 52);
    // The expected holder comes from the counts and not from the table's own answer. 30 to 22
    // gives seat 0, and 26 to 26 gives -1, so nobody has the bonus.
    const int holder = t.EndNumberOfCards[0] > t.EndNumberOfCards[1]   ? 0
                       : t.EndNumberOfCards[1] > t.EndNumberOfCards[0] ? 1
                                                                       : -1;
    EXPECT_EQ(t.WhoTakesMaxCards, holder);
    // 25 points with a holder, 22 on a level count.
    EXPECT_EQ(t.GamePoints[0] + t.GamePoints[1], 22 + (holder >= 0 ? 3 : 0));
    for (std::size_t s = 0; s < 2; ++s) {
        // This equality fits the first deal of a match only, because MatchPoints carries over from
        // deal to deal.
        EXPECT_EQ(t.MatchPoints[s], t.GamePoints[s] + t.TablePoints[s]);
        // Frame 1 shows zero points, so the picture is always one frame ahead of the total.
        EXPECT_EQ(t.MatchPointsPicture[s]->currentFrame(), t.MatchPoints[s] + 1);
    }
    // A human who only lays may end with no cards, so a pile is demanded only from one who takes.
    if (c.takes) {
        EXPECT_GT(t.EndNumberOfCards[0], 0);
    }
    // The bonus flight has a block of 36 frames per seat: it rests on 2 for seat 0, on 38 for seat
    // 1, and on 75 when nobody gets the bonus.
    EXPECT_EQ(app.controls().PlayerPlus3.currentFrame(), holder >= 0 ? 2 + 36 * holder : 75);

    // The panel with both totals, and its three ways on.
    auto& ctl = app.controls();
    EXPECT_TRUE(ctl.Screen6Result.visible());
    EXPECT_EQ(ctl.Screen6Result.currentFrame(), 1 + offset(app));
    EXPECT_EQ(ctl.MatchPointsPlayer0.currentFrame(), t.MatchPoints[0] + 1);
    EXPECT_EQ(ctl.MatchPointsPlayer1.currentFrame(), t.MatchPoints[1] + 1);
    EXPECT_TRUE(ctl.MatchPointsPlayer0.visible());
    EXPECT_TRUE(ctl.AfterSaveButton.visible());
    EXPECT_TRUE(ctl.AfterExitButton.visible());
    EXPECT_TRUE(ctl.Exit6Button.visible());
    EXPECT_EQ(ctl.Exit6Button.currentFrame(), 1);
    EXPECT_EQ(ctl.CardsInSpil.currentFrame(), table::TableControls::kStockIdleFrame);
    EXPECT_TRUE(play.said("Continue"));

    // Both piles: the human's from x 146 to 651 at the bottom, the computer's the other way at the top.
    std::vector<double> xs[2];
    // Walking by deck position makes the front of each row the seat's lowest position and the back
    // its highest, which is the order the piles are laid in.
    for (int p = 0; p < 52; ++p) {
        auto& card = app.card(p);
        const int seat = rules::takenSeatOf(card.Mode);
        // The seat indexes xs on the lines below, so a card still in a hand or on the table has to
        // end the test first.
        ASSERT_TRUE(seat == 0 || seat == 1) << "position " << p;
        EXPECT_DOUBLE_EQ(card.y(), seat == 0 ? 406 : -34);
        EXPECT_DOUBLE_EQ(card.rotation(), 0);
        xs[seat].push_back(card.x());
    }
    for (int seat = 0; seat < 2; ++seat) {
        const auto& row = xs[seat];
        // With one card, front and back are the same and cannot match both ends. BonusAndPiles
        // covers the single card.
        if (row.size() < 2)
            continue;
        EXPECT_DOUBLE_EQ(row.front(), seat == 0 ? 146 : 651);
        EXPECT_DOUBLE_EQ(row.back(), seat == 0 ? 651 : 146);
    }
}

INSTANTIATE_TEST_SUITE_P(Play, DealEndScoring,
                         ::testing::Values(ScoringCase{"HumanLaysHumanLeads", false, 0.0},
                                           ScoringCase{"HumanLaysComputerLeads", false, 0.9},
                                           ScoringCase{"HumanTakesHumanLeads", true, 0.0},
                                           ScoringCase{"HumanTakesComputerLeads", true, 0.9}),
                         [](const auto& p) { return std::string(p.param.name); });

// A split of the deck by count: humanCards go to seat 0 and the rest to seat 1. bonusSeat is -1
// when nobody holds more.
struct PileCase {
    const char* name;
    int humanCards;
    int bonusSeat;
    int bonusFrame;
};

class BonusAndPiles : public ::testing::TestWithParam<PileCase> {};

// The close of a deal from a table already swept clean: the bonus follows at once, and the piles lie
// across the hand rows.
TEST_P(BonusAndPiles, ByCardCount) {
    const auto c = GetParam();
    TableApp app;
    MatchPlay play(app);
    ASSERT_TRUE(play.start(4, 0.0));
    auto& t = app.state();
    for (int p = 0; p < 52; ++p)
        app.card(p).Mode = p < c.humanCards ? rules::CardMode::Taken0 : rules::CardMode::Taken1;
    // With no card left on the table there are no leftovers to sweep, so the bonus is counted
    // inside the AllCardsAreDroped call itself.
    t.TableCards.clear();
    const auto before = t.MatchPoints;
    app.table().matchEnd().AllCardsAreDroped();

    EXPECT_EQ(t.WhoTakesMaxCards, c.bonusSeat);
    EXPECT_EQ(app.controls().PlayerPlus3.currentFrame(), c.bonusFrame);
    // Only the bonus may be added here. The cards changed hands by their Mode alone, so their card
    // points never reached the totals.
    for (int s = 0; s < 2; ++s)
        EXPECT_EQ(t.MatchPoints[static_cast<std::size_t>(s)],
                  before[static_cast<std::size_t>(s)] + (s == c.bonusSeat ? 3 : 0));
    EXPECT_TRUE(app.controls().TotalMaskPicture.visible());
    EXPECT_FALSE(app.controls().Exit6Button.visible());
    if (c.humanCards == 1) {
        EXPECT_DOUBLE_EQ(app.card(0).x(), 146);
    } else if (c.humanCards == 2) {
        EXPECT_DOUBLE_EQ(app.card(0).x(), 146);
        EXPECT_DOUBLE_EQ(app.card(1).x(), 651);
    }
    // Position 51 is the computer's highest in each of these cases, and its row runs from 651 down
    // to 146.
    EXPECT_DOUBLE_EQ(app.card(51).x(), 146);

    // Taps are swallowed until the deal result comes 1500 ms later.
    app.advance(1499);
    EXPECT_FALSE(app.controls().Screen6Result.visible());
    app.harness().tapAt(400, 240);
    EXPECT_EQ(t.CardAnimationId, 16);
    // This millisecond completes the 1500, and the panel must appear on it.
    app.advance(1);
    EXPECT_TRUE(app.controls().Screen6Result.visible());
    EXPECT_TRUE(app.controls().AfterPlayButton.visible());
}

INSTANTIATE_TEST_SUITE_P(Counts, BonusAndPiles,
                         ::testing::Values(PileCase{"Level", 26, -1, 75}, PileCase{"OneCard", 1, 1, 38},
                                           PileCase{"TwoCards", 2, 1, 38}, PileCase{"HumanMore", 27, 0, 2}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(DealEnd, TheHumansLeftoversSlideDownAndTheComputersAreCarriedOff) {
    for (const int seat : {0, 1}) {
        TableApp app;
        MatchPlay play(app);
        ASSERT_TRUE(play.start(4, 0.0));
        auto& t = app.state();
        app.root().settings.ShowHandId = 1;
        // The 48 cards above position 3 are split 24 to 24, which leaves the first four on the
        // table. Whoever sweeps them ends with 28 against 24.
        for (int p = 4; p < 52; ++p)
            app.card(p).Mode = rules::takenMode(p % 2);
        // The last player to capture receives what is left on the table.
        t.LastPlayerHand = seat;
        // The hands start from a known height, so their first step of 40 can be read as -240.
        t.RobotTwoHands->setY(-280);
        const double y0 = app.card(0).y();
        const auto before = t.MatchPoints[static_cast<std::size_t>(seat)];
        // The table cards are not fixed here, so their worth is summed from the actual cards
        // before the sweep starts.
        int leftoverPoints = 0;
        for (const int pos : t.TableCards)
            leftoverPoints += rules::Card::points(app.cardNumber(pos));
        app.table().matchEnd().AllCardsAreDroped();
        if (seat == 0) {
            // The human's cards make their first step of 50 within the call, without waiting for
            // the clock.
            EXPECT_DOUBLE_EQ(app.card(0).y(), y0 + 50);
            ASSERT_TRUE(app.runUntil([&] { return app.controls().TotalMaskPicture.visible(); }, 500));
        } else {
            EXPECT_DOUBLE_EQ(t.RobotTwoHands->y(), -240);
            // The computer's cards stay put until its hands have come down to 120. They are then
            // carried off, and the hands are back at -280 when the mask appears.
            ASSERT_TRUE(app.runUntil([&] { return t.RobotTwoHands->y() >= 120; }, 500));
            EXPECT_DOUBLE_EQ(app.card(0).y(), y0);
            ASSERT_TRUE(app.runUntil([&] { return app.controls().TotalMaskPicture.visible(); }, 500));
            EXPECT_DOUBLE_EQ(t.RobotTwoHands->y(), -280);
        }
        for (int p = 0; p < 4; ++p)
            EXPECT_EQ(app.card(p).Mode, rules::takenMode(seat));
        // No tabla for a sweep; the bonus goes to the seat with 28 cards.
        EXPECT_EQ(t.TablePoints[static_cast<std::size_t>(seat)], 0);
        EXPECT_EQ(t.MatchPoints[static_cast<std::size_t>(seat)], before + leftoverPoints + 3);
    }
}

TEST(DealEnd, TrainingResultHasNoSave) {
    TableApp app;
    MatchPlay play(app);
    ASSERT_TRUE(play.start(0, 0.0, true));
    ASSERT_TRUE(play.layToDealResult());
    // The training board lies 18 frames after the ordinary one, with the same shift by background.
    EXPECT_EQ(app.controls().Screen6Result.currentFrame(), 19 + offset(app));
    EXPECT_FALSE(app.controls().AfterSaveButton.visible());
    EXPECT_TRUE(app.controls().AfterPlayButton.visible());
}
