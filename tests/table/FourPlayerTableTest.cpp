// The four-player table up to the end of a deal: entry, new match, the deal cycle, the human's move and
// the three computer seats.
#include "FourPlayerApp.h"
#include "table/TableLayout.h"

#include <gtest/gtest.h>

using rules::CardMode;
using table::MainMode;

namespace {
// The turn of a side seat's card in hand slot k.
double sideTurn(int seat, int slot) {
    return seat == 0 || seat == 2 ? 0 : (54 + 12 * slot) * (seat - 2);
}
} // namespace

TEST(FourPlayerEntry, ScreenControlsAndNewMatch) {
    for (const int playersMode : {1, 2}) {
        FourPlayerApp app;
        app.root().settings.BackgroundId = 4;
        app.newMatch4(playersMode, 1, 2);
        auto& c = app.c4();
        EXPECT_TRUE(app.four().isVisible());
        EXPECT_EQ(c.Screen7Picture.currentFrame(), 3 + 7 * (playersMode - 1));
        EXPECT_EQ(c.Ok7Button.currentFrame(), 31);
        EXPECT_EQ(app.mode(), MainMode::Prepare);
        EXPECT_EQ(app.state().FirstPlayer, 2);
        EXPECT_FALSE(c.Exit7Button.visible());
        const auto& t = app.state();
        for (std::size_t s = 0; s < 4; ++s) {
            EXPECT_DOUBLE_EQ(t.MatchPointsPicture[s]->x(), 20);
            EXPECT_DOUBLE_EQ(t.MatchPointsPicture[s]->y(), 362 + 28.0 * static_cast<double>(s));
            EXPECT_EQ(t.MatchPointsPicture[s]->visible(), playersMode == 1);
            EXPECT_DOUBLE_EQ(t.TablePointsPicture[s]->scaleX(), s < 2 ? -0.5 : 0.5);
            EXPECT_DOUBLE_EQ(t.TablePointsPicture[s]->scaleY(), 0.7);
        }
        EXPECT_DOUBLE_EQ(t.TablePointsPicture[0]->rotation(), 90);
        EXPECT_DOUBLE_EQ(t.TablePointsPicture[1]->x(), 712);
        for (auto* pair : t.PairPointsPicture) {
            EXPECT_EQ(pair->visible(), playersMode == 2);
            EXPECT_EQ(pair->currentFrame(), 1);
        }
        // The sound switch shows and answers a tap above the waiting start overlay; OK does nothing yet.
        const int music = app.root().settings.ShowMusicId;
        EXPECT_EQ(c.StartAnimation.currentFrame(), 2);
        EXPECT_TRUE(app.harness().isShown(c.Music7Button));
        EXPECT_TRUE(app.tap(c.Music7Button));
        EXPECT_NE(app.root().settings.ShowMusicId, music);
        EXPECT_EQ(c.Music7Button.currentFrame(), app.root().settings.ShowMusicId);
        app.harness().tapDirect("Ok7Button");
        EXPECT_EQ(app.mode(), MainMode::Prepare);
        EXPECT_EQ(c.ClickToTheCard.currentFrame(), 1);
    }
}

// Once the overlay has its tap, or the table is left while it waits, the switch is the table's again: it
// goes on answering at the table and does not stay on the stage over the next screen.
TEST(FourPlayerEntry, TheSoundSwitchGoesBackIntoTheTable) {
    FourPlayerApp app;
    app.newMatch4(2);
    auto& c = app.c4();
    ASSERT_TRUE(app.startDeal4());
    EXPECT_EQ(c.Music7Button.parent(), &app.four().container());
    const int music = app.root().settings.ShowMusicId;
    EXPECT_TRUE(app.tap(c.Music7Button));
    EXPECT_NE(app.root().settings.ShowMusicId, music);

    app.newMatch4(1);
    ASSERT_TRUE(app.harness().isShown(c.Music7Button));
    app.harness().pressBack();
    EXPECT_FALSE(app.four().isVisible());
    EXPECT_EQ(c.Music7Button.parent(), &app.four().container());
    EXPECT_FALSE(app.harness().isShown(c.Music7Button));
}

struct DealCase {
    int first;
};
class FourPlayerDeal : public ::testing::TestWithParam<DealCase> {};

// Two passes of 24 from the first player, every card in its seat's slot; the counters run 52, 48, 24, 0.
TEST_P(FourPlayerDeal, PassesSeatsSlotsAndTurns) {
    const int first = GetParam().first;
    FourPlayerApp app;
    app.newMatch4(1, 1, first);
    app.tap(app.c4().StartAnimation);
    app.advance(1998);
    EXPECT_EQ(app.mode(), MainMode::Prepare) << "the deal waits 2000 ms";
    app.advance(2);
    ASSERT_EQ(app.mode(), MainMode::Mixing);
    auto& c = app.c4();
    EXPECT_EQ(c.WhoIsDealerx4.currentFrame(), first + 2);
    ASSERT_TRUE(app.runUntil([&] { return app.state().CardAnimationId == 4; }, 5000));
    app.advance(1);
    EXPECT_EQ(c.CardsInSpilx4.currentFrame(), 49);
    ASSERT_TRUE(app.runUntil(
        [&] { return app.mode() == MainMode::WaitForClick || app.mode() == MainMode::Robot; }, 20000));
    EXPECT_EQ(app.state().MoveId, 4);
    EXPECT_EQ(app.state().CurrentPlayer, first);
    EXPECT_EQ(c.CardsInSpilx4.currentFrame(), 25);
    EXPECT_TRUE(c.Exit7Button.visible());
    if (first != 0) {
        EXPECT_EQ(c.WhoIsFirstx4.currentFrame(), 34 + 20 * first);
    }
    const auto& layout = app.root().layout;
    for (int pos = 4; pos < 28; ++pos) {
        const auto p = rules::DealOrder::placementOf(pos, first, 4);
        EXPECT_EQ(p.seat, (first + (pos - 4) / 6) % 4) << pos;
        EXPECT_EQ(app.state().OwnCards[static_cast<std::size_t>(p.seat)][static_cast<std::size_t>(p.slot)],
                  pos);
        auto& card = app.card(pos);
        if (card.Mode != rules::handMode(p.seat))
            continue; // already played by a seat before the check
        EXPECT_DOUBLE_EQ(
            card.x(),
            layout.CardOwnPlaceXx4[static_cast<std::size_t>(p.seat)][static_cast<std::size_t>(p.slot)]);
        EXPECT_DOUBLE_EQ(
            card.y(),
            layout.CardOwnPlaceYx4[static_cast<std::size_t>(p.seat)][static_cast<std::size_t>(p.slot)]);
        EXPECT_DOUBLE_EQ(card.rotation(), sideTurn(p.seat, p.slot)) << pos;
    }
    // The second pass comes once 24 moves are played, led by the same seat.
    app.root().settings.ShowHandId = 2;
    ASSERT_TRUE(app.play4([&] { app.lay4(); },
                          [&] {
                              return app.state().MoveId == 28 && app.state().CardAnimationId == 52 &&
                                     (app.mode() == MainMode::WaitForClick || app.mode() == MainMode::Robot);
                          },
                          200000));
    EXPECT_EQ(app.state().CurrentPlayer, first);
    EXPECT_EQ(c.CardsInSpilx4.currentFrame(), 1);
    for (int pos = 28; pos < 52; ++pos) {
        const auto p = rules::DealOrder::placementOf(pos, first, 4);
        EXPECT_EQ(app.state().OwnCards[static_cast<std::size_t>(p.seat)][static_cast<std::size_t>(p.slot)],
                  pos);
    }
}

INSTANTIATE_TEST_SUITE_P(FirstPlayer, FourPlayerDeal,
                         ::testing::Values(DealCase{0}, DealCase{1}, DealCase{2}, DealCase{3}),
                         [](const auto& p) { return "Seat" + std::to_string(p.param.first); });

TEST(FourPlayerLayout, LayoutAndLandingSlotByCount) {
    const struct {
        int n;
        double x, y, rot;
    } cases[] = {{0, 168, 178, -20}, {6, 242, 209, 20}, {7, 400, 238, 0},
                 {9, 630, 238, 0},   {10, 450, 142, 0}, {51, 735, 238, 0}};
    FourPlayerApp app;
    app.newMatch4(1);
    ASSERT_TRUE(app.startDeal4());
    for (const auto& c : cases) {
        auto& t = app.state();
        t.TableCards.clear();
        for (int i = 0; i < c.n; ++i)
            t.TableCards.push_back(i);
        table::TableLayout::FindTargetPositionsx4(app.root());
        EXPECT_DOUBLE_EQ(t.TargetX, c.x) << c.n;
        EXPECT_DOUBLE_EQ(t.TargetY, c.y) << c.n;
        EXPECT_DOUBLE_EQ(t.TargetRot, c.rot) << c.n;
        const int layout = table::TableLayout::layoutFor(c.n, table::TableLayout::kFourPlayer);
        if (c.n > 0) {
            EXPECT_DOUBLE_EQ(app.card(c.n - 1).x(), app.root().layout.TablePosXx4[static_cast<std::size_t>(
                                                        layout)][static_cast<std::size_t>(c.n - 1)]);
        }
    }
}

namespace {
// Twos and threes that capture nothing on the test tables.
const std::vector<int> kFill = {C(2, 1), C(2, 2), C(2, 3), C(3, 2), C(3, 3)};

std::vector<int> hand(int first, std::vector<int> rest = kFill) {
    rest.insert(rest.begin(), first);
    rest.resize(6);
    return rest;
}
} // namespace

struct HumanCase {
    const char* name;
    int played;
    std::vector<int> table;
    std::vector<int> taps;  // table indices
    std::vector<int> taken; // besides the played card
};
class FourPlayerHumanMove : public ::testing::TestWithParam<HumanCase> {};

TEST_P(FourPlayerHumanMove, TakesTheGroupsItBuilt) {
    const auto c = GetParam();
    FourPlayerApp app;
    app.newMatch4(1, 1, 0);
    ASSERT_TRUE(app.startDeal4(FourPlayerApp::deckFor(0, 0, c.table, hand(c.played))));
    ASSERT_EQ(app.mode(), MainMode::WaitForClick);
    ASSERT_TRUE(app.tapHand(0));
    for (const int i : c.taps)
        app.tapTable(i);
    const double start = app.harness().loop().now();
    ASSERT_TRUE(app.tapOk4());
    ASSERT_TRUE(app.runUntil([&] { return app.mode() == MainMode::Robot; }, 5000));
    // Flight, 546 ms, the slide of ten steps when it takes, one step to the end of the move.
    const bool takes = !c.taken.empty();
    EXPECT_DOUBLE_EQ(app.harness().loop().now() - start, 9 * 16 + 546 + (takes ? 9 * 16 : 0) + 16);
    std::vector<int> expected = c.taken;
    if (takes)
        expected.push_back(c.played);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(app.takenBy(0), expected);
    int points = 0;
    for (const int n : expected)
        points += rules::Card::points(n);
    EXPECT_EQ(app.state().GamePoints[0], points);
    EXPECT_EQ(app.state().MatchPoints[0], points);
    EXPECT_EQ(app.state().MatchPointsPicture[0]->currentFrame(), points + 1);
    EXPECT_EQ(app.state().TableCards.size(), c.table.size() - c.taken.size() + (takes ? 0 : 1));
    EXPECT_EQ(app.state().CurrentPlayer, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Groups, FourPlayerHumanMove,
    ::testing::Values(
        HumanCase{"AceTakesFiveAndSix", C(1), {C(5), C(9), C(6), C(13)}, {0, 2}, {C(5), C(6)}},
        HumanCase{"KingTakesAceAndThree", C(13), {C(1, 2), C(9), C(3), C(12)}, {0, 2}, {C(1, 2), C(3)}},
        HumanCase{"JackTakesTwoAces", C(11), {C(1, 2), C(1, 3), C(9), C(12)}, {0, 1}, {C(1, 2), C(1, 3)}},
        HumanCase{"NothingTaken", C(4), {C(5), C(9), C(6), C(12)}, {}, {}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(FourPlayerHumanMove, HintOnEveryComputerSeatsCards) {
    FourPlayerApp app;
    app.newMatch4(1, 1, 0);
    ASSERT_TRUE(app.startDeal4());
    ASSERT_EQ(app.mode(), MainMode::WaitForClick);
    auto& hint = app.c4().ClickToTheCard;
    for (const int seat : {1, 2, 3}) {
        hint.gotoAndStop(1);
        app.card(app.state().OwnCards[static_cast<std::size_t>(seat)][2]).bringToFront();
        app.tap(app.card(app.state().OwnCards[static_cast<std::size_t>(seat)][2]));
        EXPECT_EQ(hint.currentFrame(), 2) << "seat " << seat;
    }
    hint.gotoAndStop(1);
    app.tapOk4();
    EXPECT_EQ(hint.currentFrame(), 2) << "OK with no card chosen";
    app.tapHand(0);
    EXPECT_EQ(hint.currentFrame(), 1);
    EXPECT_EQ(app.mode(), MainMode::TakeCards);
    app.tapCancel4();
    EXPECT_EQ(app.mode(), MainMode::WaitForClick);
    EXPECT_EQ(app.card(app.state().OwnCards[0][0]).Mode, CardMode::InHand0);
}

// A capture that empties the table: a tabla on the match total and the tally, "Point_for_you" 2000 ms on;
// in pairs mode the pair counter shows seats 0 and 2 together.
TEST(FourPlayerHumanMove, TablaAndPairCounter) {
    FourPlayerApp app;
    app.newMatch4(2, 1, 0);
    app.state().MatchPoints[2] = 7;
    ASSERT_TRUE(
        app.startDeal4(FourPlayerApp::deckFor(0, 0, {C(5, 0), C(4, 0), C(3, 0), C(2, 0)}, hand(C(13)))));
    for (int i = 0; i < 4; ++i)
        app.tapTable(i);
    app.tapHand(0);
    for (int i = 0; i < 4; ++i)
        app.tapTable(i);
    app.tapOk4();
    ASSERT_TRUE(app.runUntil([&] { return app.state().TablePoints[0] == 1; }, 5000));
    const auto& t = app.state();
    EXPECT_EQ(t.GamePoints[0], 1 + 1) << "the king and the two of clubs; no deal point for the tabla";
    EXPECT_EQ(t.MatchPoints[0], 3);
    EXPECT_EQ(t.TablePointsPicture[0]->currentFrame(), 2);
    EXPECT_EQ(t.PairPointsPicture[0]->currentFrame(), 3 + 7 + 1);
    EXPECT_EQ(app.said("Point_for_you"), 0u);
    app.advance(1999);
    EXPECT_EQ(app.said("Point_for_you"), 0u);
    app.advance(1);
    EXPECT_EQ(app.said("Point_for_you"), 1u);
}

TEST(FourPlayerHumanMove, PairsTargetBySumEndsAtOnce) {
    FourPlayerApp app;
    app.newMatch4(2, 1, 0);
    ASSERT_TRUE(app.startDeal4(FourPlayerApp::deckFor(0, 0, {C(10, 2), C(9), C(6), C(12)}, hand(C(10, 1)))));
    auto& t = app.state();
    t.MatchPoints[0] = 40;
    t.MatchPoints[2] = 58; // 98 + 3 for the two tens reaches 101
    app.tapHand(0);
    app.tapTable(0);
    app.tapOk4();
    ASSERT_TRUE(app.runUntil([&] { return app.four().matchEnd().lastWinner() >= 0; }, 5000));
    EXPECT_EQ(app.four().matchEnd().lastWinner(), 0);
    EXPECT_EQ(t.MoveId, 4) << "the move is not counted";
    EXPECT_EQ(app.c4().Screen7DoubleResult.currentFrame(), 2 + 5 * (app.root().settings.BackgroundId - 2));
    EXPECT_TRUE(app.c4().Screen7DoubleResult.visible());
}

struct RobotCase {
    const char* name;
    int difficulty;
    int played; // seat 1's capturing card, with five twos and threes that take nothing
    std::vector<int> table;
    std::vector<int> taken;
};
class FourPlayerComputer : public ::testing::TestWithParam<RobotCase> {};

// Seat 1 leads: its capture, the beat of its move and the carry-off to the right.
TEST_P(FourPlayerComputer, TakesWhatItsLevelFinds) {
    const auto c = GetParam();
    FourPlayerApp app;
    app.newMatch4(1, c.difficulty, 1);
    std::vector<int> fill = {C(2, 1), C(2, 2), C(2, 3), C(2, 0), C(c.played / 4 + 1, (c.played % 4 + 1) % 4)};
    ASSERT_TRUE(app.startDeal4(FourPlayerApp::deckFor(1, 1, c.table, hand(c.played, fill))));
    ASSERT_EQ(app.mode(), MainMode::Robot);
    app.root().match.ZumbelOnlineId = 10; // left over from start-up: must not open larger sets
    const double start = app.harness().loop().now();
    ASSERT_TRUE(app.runUntil([&] { return app.state().CurrentPlayer == 2; }, 10000));
    const double took = app.harness().loop().now() - start;
    std::vector<int> expected = c.taken;
    const bool takes = !expected.empty();
    if (takes)
        expected.push_back(c.played);
    std::sort(expected.begin(), expected.end());
    auto taken = app.takenBy(1);
    // The other card of the played rank may have been the one chosen.
    for (auto& n : taken)
        if (n / 4 == c.played / 4)
            n = c.played;
    std::sort(taken.begin(), taken.end());
    EXPECT_EQ(taken, expected);
    if (takes) {
        // 1000, flight, 450, ten steps, 1000 + nine steps to the take, then one, nine and one more.
        EXPECT_DOUBLE_EQ(took, 1000 + 9 * 16 + 450 + 10 * 16 + 1000 + 9 * 16 + 16 + 9 * 16 + 16);
        for (int p = 0; p < 52; ++p)
            if (app.card(p).Mode == rules::takenMode(1)) {
                EXPECT_GT(app.card(p).x(), 1000) << "carried off to the right";
            }
        EXPECT_EQ(app.state().LastPlayerHand, 1);
    } else {
        EXPECT_DOUBLE_EQ(took, 1000 + 9 * 16 + 450 + 10 * 16 + 16);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Seats, FourPlayerComputer,
    ::testing::Values(
        RobotCase{"EasyTakesOnePair", 0, C(9), {C(4), C(5), C(3), C(6)}, {C(4), C(5)}},
        RobotCase{"NormalTakesBothPairs", 1, C(9), {C(4), C(5), C(3), C(6)}, {C(4), C(5), C(3), C(6)}},
        RobotCase{"HardTakesBothPairs", 2, C(9), {C(4), C(5), C(3), C(6)}, {C(4), C(5), C(3), C(6)}},
        RobotCase{
            "FiveFiveFiveWithATen", 1, C(10, 1), {C(5, 0), C(5, 2), C(5, 3), C(12)}, {C(5, 0), C(5, 2)}},
        RobotCase{"TenOfDiamondsSwapsIn", 1, C(13), {C(10, 0), C(4), C(10, 2), C(12)}, {C(4), C(10, 2)}},
        RobotCase{"NothingToTake", 1, C(8), {C(13), C(12), C(11), C(10)}, {}}),
    [](const auto& p) { return std::string(p.param.name); });

// At Easy a card whose only fit is a triple scores as no capture, whatever ZumbelOnlineId holds: the nine
// that takes a pair is played, not the jack.
TEST(FourPlayerComputer, EasyNeverCountsATriple) {
    FourPlayerApp app;
    app.newMatch4(1, 0, 1);
    const std::vector<int> robot = {C(11), C(9), C(2, 1), C(2, 2), C(2, 3), C(2, 0)};
    ASSERT_TRUE(app.startDeal4(FourPlayerApp::deckFor(1, 1, {C(3), C(4), C(5), C(13)}, robot)));
    app.root().match.ZumbelOnlineId = 10;
    ASSERT_TRUE(app.runUntil([&] { return app.state().CurrentPlayer == 2; }, 10000));
    EXPECT_EQ(app.takenBy(1), (std::vector<int>{C(4), C(5), C(9)}));
}
