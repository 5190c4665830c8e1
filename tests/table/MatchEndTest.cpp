/*
 * Plays scripted deals through MatchPlay and checks how a match closes or moves on to its next
 * deal. One group sets the totals just before the last card, predicts the winner and the stored
 * records from the live state, then plays that card and compares. The others announce a winner
 * directly, step from one deal into the next, or play on until a seat reaches the target.
 * Simulated time moves only when a test advances the app or runs it until a condition holds.
 */
#include "MatchPlay.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

constexpr const char* kSettings = "SharedVorlikData";
constexpr const char* kSaved = "SharedVorlikContinueData";

// Result pictures come in groups of three frames per background, counted from background 2, so
// background 4 adds 6 and a win there is expected at frame 8.
int offset(TableApp& app) {
    return 3 * (app.root().settings.BackgroundId - 2);
}

// A negative entry marks an empty slot. The result is -1 for an empty hand, so a caller that
// indexes with it needs a card still in hand.
int firstHandSlot(TableApp& app) {
    for (int slot = 0; slot < 6; ++slot)
        if (app.state().OwnCards[0][static_cast<std::size_t>(slot)] >= 0)
            return slot;
    return -1;
}

} // namespace

struct TargetCase {
    const char* name;
    // True when the 3 point bonus for holding more cards reaches the target, false when the
    // leftover table cards do.
    bool byBonus;
    bool tournament;
    // Passed to toLastTurn: the human takes matching cards instead of only laying, which changes
    // the card counts the bonus depends on.
    bool humanTakes;
};

class TargetReached : public ::testing::TestWithParam<TargetCase> {};

// The last card of a deal is played with one seat a few points short: the leftovers or the bonus carry it
// to the target, and the match ends there and then, with its records written once.
TEST_P(TargetReached, EndsTheMatchAtOnceAndWritesTheResultOnce) {
    const auto c = GetParam();
    TableApp app;
    MatchPlay play(app);
    auto& root = app.root();
    root.settings.TotalMachPoints = 201;
    // expectedRecords floors the rank at 0, so a start of 7 lets a loss show its whole step: 7 - 5
    // leaves 2, while a start of 3 would be cut short.
    root.settings.RankNumber = 7;
    root.settings.FinishedTournamentLevelId = 2;
    // The 0.9 draw makes the computer lead, so the human holds the last move, which toLastTurn
    // waits for. The other tests draw 0.0 and the human leads.
    ASSERT_TRUE(play.start(c.tournament ? 3 : 4, 0.9));
    // A tournament match ends at 101 even though the setting above says 201.
    const int target = c.tournament ? 101 : 201;
    ASSERT_TRUE(play.toLastTurn(c.humanTakes));

    auto& t = app.state();
    const int last = t.LastPlayerHand;
    const int lastCard = t.OwnCards[0][static_cast<std::size_t>(firstHandSlot(app))];
    // The last card is laid without taking, so it joins the table cards that go to the seat in
    // LastPlayerHand, and its points count with theirs.
    int leftover = rules::Card::points(app.cardNumber(lastCard));
    for (const int pos : t.TableCards)
        leftover += rules::Card::points(app.cardNumber(pos));
    int counts[2] = {0, 0};
    for (int p = 0; p < 52; ++p)
        if (const int seat = rules::takenSeatOf(app.card(p).Mode); seat == 0 || seat == 1)
            ++counts[seat];
    // Adds the cards the sweep will bring: those on the table plus the one about to be laid.
    counts[last] += static_cast<int>(t.TableCards.size()) + 1;
    // With equal counts neither seat would hold more cards, and the choice of holder below would
    // mean nothing.
    ASSERT_NE(counts[0], counts[1]);
    const int holder = counts[0] > counts[1] ? 0 : 1;
    int winner = last;
    if (c.byBonus) {
        winner = holder;
        // Leaves the holder exactly the bonus short once any sweep is counted. With target 201 and
        // leftovers worth 4, a holder who also sweeps starts at 194, and one who doesn't starts at
        // 198.
        t.MatchPoints[static_cast<std::size_t>(holder)] = target - 3 - (holder == last ? leftover : 0);
    } else {
        // With worthless leftovers the seat would already stand at the target before the card is
        // played.
        ASSERT_GT(leftover, 0);
        t.MatchPoints[static_cast<std::size_t>(last)] = target - leftover;
    }
    ASSERT_LT(t.MatchPoints[static_cast<std::size_t>(1 - winner)], target);
    // Must be worked out before the card is played, because it adds this result to the settings as
    // they stand now.
    const auto [expected, level] = MatchPlay::expectedRecords(app, winner == 0);
    const int firstPlayer = t.FirstPlayer;

    play.lay();
    ASSERT_TRUE(app.runUntil([&] { return app.table().matchEnd().lastWinner() >= 0; }, 5000));
    EXPECT_EQ(app.table().matchEnd().lastWinner(), winner);
    EXPECT_EQ(t.MatchPoints[static_cast<std::size_t>(winner)], target);

    auto& ctl = app.controls();
    EXPECT_EQ(ctl.Screen6Result.currentFrame(), 2 + winner + offset(app));
    EXPECT_TRUE(ctl.Screen6Result.visible());
    // Frame 1 shows a total of 0, so a total of 201 is on frame 202.
    EXPECT_EQ(ctl.MatchPointsPlayer0.currentFrame(), t.MatchPoints[0] + 1);
    EXPECT_EQ(ctl.MatchPointsPlayer1.currentFrame(), t.MatchPoints[1] + 1);
    EXPECT_EQ(ctl.Exit6Button.currentFrame(), 2);
    EXPECT_FALSE(ctl.AfterPlayButton.visible());
    EXPECT_FALSE(ctl.AfterSaveButton.visible());
    EXPECT_FALSE(ctl.TotalMaskPicture.visible());
    EXPECT_FALSE(play.said("Continue"));
    if (!c.byBonus) {
        // The leftovers ended it: no bonus was awarded or shown for this deal.
        EXPECT_EQ(ctl.PlayerPlus3.currentFrame(), 1);
    }
    for (int p = 0; p < 52; ++p)
        EXPECT_DOUBLE_EQ(app.card(p).y(), -300);
    EXPECT_FALSE(root.match.IsContinue);

    EXPECT_EQ(play.store(kSettings), expected);
    // Holds the configured 201 in a tournament too, not the 101 played to, and the first player as
    // it was before the last card.
    const nlohmann::json saved = {root.settings.DifficultyId,
                                  root.match.CurrentTournamentLevelId,
                                  c.tournament,
                                  201,
                                  0,
                                  0,
                                  firstPlayer};
    EXPECT_EQ(play.store(kSaved), saved);

    app.advance(2000);
    EXPECT_EQ(play.remarks().back(), "The_game_is_over");
    app.advance(6000);

    // Exit after the result counts nothing more, and leads back where the match came from.
    ASSERT_TRUE(app.tap(ctl.Exit6Button));
    EXPECT_EQ(app.mode(), table::MainMode::Menu);
    EXPECT_TRUE(root.screens().isVisible(c.tournament ? shell::ScreenId::Screen5 : shell::ScreenId::Screen2));
    EXPECT_EQ(play.store(kSettings), expected);
    EXPECT_EQ(play.store(kSaved), saved);
}

INSTANTIATE_TEST_SUITE_P(Ways, TargetReached,
                         ::testing::Values(TargetCase{"BySweep", false, false, false},
                                           TargetCase{"ByBonus", true, false, false},
                                           TargetCase{"BySweepInATournament", false, true, true},
                                           TargetCase{"ByBonusInATournament", true, true, true},
                                           TargetCase{"ByBonusAfterTaking", true, false, true}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(MatchEnd, ResultTapLeavesAndSilencesTheClosingRemarks) {
    for (const bool tournament : {false, true}) {
        TableApp app;
        MatchPlay play(app);
        ASSERT_TRUE(play.start(tournament ? 5 : 8, 0.0));
        // Announces the human as winner without playing a deal, so the tap comes while closing
        // remarks are still due.
        app.table().matchEnd().WinnerInThisMatch(0);
        app.advance(1000);
        const auto heard = play.remarks().size();
        ASSERT_TRUE(app.tap(app.controls().Screen6Result));
        EXPECT_EQ(app.mode(), table::MainMode::Menu);
        EXPECT_FALSE(app.controls().Screen6Result.visible());
        EXPECT_TRUE(
            app.root().screens().isVisible(tournament ? shell::ScreenId::Screen5 : shell::ScreenId::Screen2));
        app.advance(12000);
        // Starts at the count taken before the tap, so only remarks made after leaving are
        // checked.
        for (auto i = heard; i < play.remarks().size(); ++i)
            EXPECT_NE(play.remarks()[i], "The_game_is_over");
    }
}

struct NextDealCase {
    const char* name;
    bool tapPlay; // else a tap on the dimmed table
};

class NextDeal : public ::testing::TestWithParam<NextDealCase> {};

TEST_P(NextDeal, HandsTheFirstDealToTheOtherSeatAndKeepsTheMascotToggle) {
    TableApp app;
    MatchPlay play(app);
    // Only the table's own handler on the toggle, whatever other screens leave on it.
    auto& toggle = *app.root().controls.ShowZumbel6Button;
    toggle.removeClick("ZumbelShowing");
    ASSERT_TRUE(play.start(4, 0.0));
    ASSERT_TRUE(play.layToDealResult());
    auto& t = app.state();
    // A copy, to compare with the live totals once the next deal has begun.
    const auto totals = t.MatchPoints;
    ASSERT_EQ(t.FirstPlayer, 0);

    if (GetParam().tapPlay) {
        ASSERT_TRUE(app.tap(app.controls().AfterPlayButton));
    } else {
        // The point lies on the mask that dims the table, which must receive the tap itself.
        EXPECT_EQ(app.harness().tapAt(400, 120), &app.controls().TotalMaskPicture);
    }
    EXPECT_EQ(app.mode(), table::MainMode::Mixing);
    EXPECT_EQ(t.FirstPlayer, 1);
    EXPECT_EQ(t.MatchPoints, totals);
    EXPECT_EQ(app.controls().WhoIsDealer.currentFrame(), 3);
    EXPECT_FALSE(app.controls().Screen6Result.visible());
    EXPECT_FALSE(app.controls().TotalMaskPicture.visible());
    EXPECT_FALSE(app.controls().AfterPlayButton.visible());
    EXPECT_EQ(app.controls().Exit6Button.currentFrame(), 1);
    // The other seat now leads, so the computer gets the first turn.
    ASSERT_TRUE(app.runUntil([&] { return app.mode() == table::MainMode::Robot; }, 5000));

    // The mascot toggle still answers in the second deal.
    const int frame = toggle.currentFrame();
    ASSERT_TRUE(app.tap(toggle));
    EXPECT_NE(toggle.currentFrame(), frame);
    // And the second deal closes too, with the first player back to the human for the third.
    ASSERT_TRUE(play.layToDealResult());
    ASSERT_TRUE(app.tap(app.controls().AfterPlayButton));
    EXPECT_EQ(t.FirstPlayer, 0);
}

INSTANTIATE_TEST_SUITE_P(Taps, NextDeal,
                         ::testing::Values(NextDealCase{"Play", true}, NextDealCase{"TableTap", false}),
                         [](const auto& p) { return std::string(p.param.name); });

class FullMatch : public ::testing::TestWithParam<int> {};

// Deal after deal to the target, the first deal alternating, until one seat's total reaches it.
TEST_P(FullMatch, RunsDealAfterDealToTheTarget) {
    const int target = GetParam();
    TableApp app;
    MatchPlay play(app);
    app.root().settings.TotalMachPoints = target;
    ASSERT_TRUE(play.start(4, 0.0));
    auto& t = app.state();
    int deals = 0;
    int expectedFirst = 0;
    // False means the match ended or time ran out; the winner check after the loop tells these
    // apart.
    while (play.toDealResult([&] { play.take(); })) {
        ++deals;
        ASSERT_EQ(t.FirstPlayer, expectedFirst);
        ASSERT_LT(t.MatchPoints[0], target);
        ASSERT_LT(t.MatchPoints[1], target);
        // Old draws are dropped and the fixed deck is scripted before the tap, since the tap
        // starts the deal that uses it.
        app.random().clear();
        app.scriptDeck(MatchPlay::fixedDeck());
        ASSERT_TRUE(app.tap(app.controls().AfterPlayButton));
        EXPECT_EQ(app.cardNumber(0), MatchPlay::fixedDeck()[0]);
        expectedFirst = 1 - expectedFirst;
        // Stops a match whose totals never reach the target from looping on.
        ASSERT_LT(deals, 40);
    }
    const int winner = app.table().matchEnd().lastWinner();
    ASSERT_GE(winner, 0);
    EXPECT_GE(t.MatchPoints[static_cast<std::size_t>(winner)], target);
    EXPECT_LT(t.MatchPoints[static_cast<std::size_t>(1 - winner)], target);
    // The deal that ends the match isn't counted in deals. Integer division asks for at least 2, 5
    // and 7 earlier deals for 101, 201 and 301.
    EXPECT_GE(deals, target / 40);
    EXPECT_EQ(app.controls().Screen6Result.currentFrame(), 2 + winner + offset(app));
    const auto record = play.store(kSettings);
    // Level 4 plays at difficulty 1, whose wins are counted at index 13 and losses at 14, as in
    // expectedRecords.
    EXPECT_EQ(record[winner == 0 ? 13 : 14], 1);
    ASSERT_TRUE(app.tap(app.controls().Screen6Result));
    EXPECT_TRUE(app.root().screens().isVisible(shell::ScreenId::Screen2));
}

INSTANTIATE_TEST_SUITE_P(Targets, FullMatch, ::testing::Values(101, 201, 301),
                         [](const auto& p) { return "To" + std::to_string(p.param); });
