/*
 * Plays two-player matches and checks what leaving, winning or saving one writes to the settings
 * store and the saved-match store. Each test drives TableApp and MatchPlay to a known point,
 * snapshots the stores and works out the expected records, then taps and compares. The snapshots
 * have to come before the tap, because the tap is what changes the stores and the live match.
 * Training matches must leave both stores byte for byte as they were. The last test also goes back
 * through Continue to check that a saved match can be read again.
 */
#include "CardNumbers.h"
#include "MatchPlay.h"

#include <gtest/gtest.h>

namespace {

// Store names. The first is compared with the record from MatchPlay::expectedRecords, the second
// with the array from savedMatch.
constexpr const char* kSettings = "SharedVorlikData";
constexpr const char* kSaved = "SharedVorlikContinueData";

// Builds the array the saved-match store should hold, in stored order. Difficulty, tournament flag
// and target are read from the live root at the time of the call, so call it while those still
// belong to the match under test. Level, scores and first player are passed in because a test may
// need values captured earlier.
nlohmann::json savedMatch(TableApp& app, int level, int seat0, int seat1, int firstPlayer) {
    const auto& root = app.root();
    return {root.settings.DifficultyId,
            level,
            root.match.IsTournament,
            root.settings.TotalMachPoints,
            seat0,
            seat1,
            firstPlayer};
}

} // namespace

// The level decides how a match outside training starts: TableApp::newMatch launches a plain game
// for 0, 4 and 8 and a tournament for other levels, so `tournament` has to agree with it. The name
// becomes part of the test's name, so it must be unique in the suite and hold no spaces.
struct ExitCase {
    const char* name;
    int level;
    bool tournament;
    bool training;
    bool fromPanel; // Exit on the deal result, else the table's Exit during the first deal
};

class ExitDuringAMatch : public ::testing::TestWithParam<ExitCase> {};

// Leaves a match by one of the two Exit buttons and expects a loss in the settings store, unless
// it was training. A tournament match returns to Screen5, the others to Screen2.
TEST_P(ExitDuringAMatch, CountsALossUnlessTraining) {
    const auto c = GetParam();
    TableApp app;
    MatchPlay play(app);
    auto& root = app.root();
    root.settings.RankNumber = 4;
    if (c.tournament) {
        root.settings.ShowHandId = 2;
        app.newMatch(c.level, 0.0);
        ASSERT_TRUE(app.startDeal(MatchPlay::fixedDeck()));
    } else {
        ASSERT_TRUE(play.start(c.level, 0.0, c.training));
    }
    if (c.fromPanel) {
        ASSERT_TRUE(play.layToDealResult());
    }
    // Raw bytes serve the training cases, where nothing may change; the expected loss record
    // (false means the human did not win) serves the rest.
    const std::string settingsBefore = play.storeBytes(kSettings);
    const std::string savedBefore = play.storeBytes(kSaved);
    const auto expected = MatchPlay::expectedRecords(app, false);
    // Read before the tap, so the expected saved match does not depend on what Exit leaves in
    // these fields.
    const int level = root.match.CurrentTournamentLevelId;
    const int firstPlayer = app.state().FirstPlayer;

    ASSERT_TRUE(app.tap(c.fromPanel ? app.controls().AfterExitButton : app.controls().Exit6Button));
    EXPECT_EQ(app.mode(), table::MainMode::Menu);
    EXPECT_TRUE(root.screens().isVisible(c.tournament ? shell::ScreenId::Screen5 : shell::ScreenId::Screen2));
    EXPECT_FALSE(root.match.IsContinue);
    // All 52 cards must be parked above the visible area, or some would still lie on the table at
    // the next visit.
    for (int p = 0; p < 52; ++p)
        EXPECT_DOUBLE_EQ(app.card(p).y(), -300);
    if (c.training) {
        EXPECT_EQ(play.storeBytes(kSettings), settingsBefore);
        EXPECT_EQ(play.storeBytes(kSaved), savedBefore);
    } else {
        EXPECT_EQ(play.store(kSettings), expected.record);
        // The saved scores are 0:0 even when the exit comes from a deal result, so the abandoned
        // match cannot be resumed with its points.
        EXPECT_EQ(play.store(kSaved), savedMatch(app, level, 0, 0, firstPlayer));
    }
    // Nothing of the left match goes on behind the menu.
    const auto points = app.state().MatchPoints;
    // Twenty virtual seconds give a computer move or a points count that was still scheduled time
    // to show itself as a changed mode or score.
    app.advance(20000);
    EXPECT_EQ(app.mode(), table::MainMode::Menu);
    EXPECT_EQ(app.state().MatchPoints, points);
}

// Plain, tournament and training matches are each left both ways, during the deal and from the
// deal result.
INSTANTIATE_TEST_SUITE_P(Matches, ExitDuringAMatch,
                         ::testing::Values(ExitCase{"Easy", 0, false, false, false},
                                           ExitCase{"Normal", 4, false, false, false},
                                           ExitCase{"HardFromTheDealResult", 8, false, false, true},
                                           ExitCase{"Tournament", 6, true, false, false},
                                           ExitCase{"TournamentFromTheDealResult", 2, true, false, true},
                                           ExitCase{"Training", 4, false, true, false},
                                           ExitCase{"TrainingFromTheDealResult", 0, false, true, true}),
                         [](const auto& p) { return std::string(p.param.name); });

// `finished` is the tournament progress set before the match, so a case can win at, below or above
// it.
struct WinCase {
    const char* name;
    int level;
    bool tournament;
    bool training;
    int finished;
};

class WinMidDeal : public ::testing::TestWithParam<WinCase> {};

// The human's capture reaches the target in the middle of the first pass: the match ends at once, and
// outside training the win is counted, the rank and the tournament progress move, and the saved match
// keeps the match's settings at 0:0.
TEST_P(WinMidDeal, WritesTheWinUnlessTraining) {
    const auto c = GetParam();
    TableApp app;
    MatchPlay play(app);
    auto& root = app.root();
    root.settings.FinishedTournamentLevelId = c.finished;
    root.settings.SelectedTournamentLevelId = c.finished;
    root.settings.TotalMachPoints = 101;
    root.settings.RankNumber = 10;
    if (c.training) {
        // newMatch has no training path, so its preparation is repeated here; level 4, for
        // instance, gives difficulty 1.
        app.random().clear();
        root.settings.DifficultyId = c.level / 4;
        table::TwoPlayerLauncher::Training(root);
    } else {
        app.newMatch(c.level, 0.0);
    }
    // The first four cards open the table and the fifth goes to the human's slot 0, so the taps
    // below take one ten with the other.
    ASSERT_TRUE(app.startDeal({C(10, 1), C(3), C(9), C(kQueen), C(10, 3)}));
    ASSERT_EQ(app.mode(), table::MainMode::WaitForClick);
    // The target is 101, so the human starts two points short and a single capture can end the
    // match.
    app.state().MatchPoints[0] = 99;
    const std::string settingsBefore = play.storeBytes(kSettings);
    const std::string savedBefore = play.storeBytes(kSaved);
    const auto expected = MatchPlay::expectedRecords(app, true);

    // These taps are not checked one by one; if one misses, no winner appears within the 3000 ms
    // below and the test stops there.
    app.tapHand(0);
    app.tapTable(0);
    app.tapOk();
    ASSERT_TRUE(app.runUntil([&] { return app.table().matchEnd().lastWinner() == 0; }, 3000));
    // The result picture advances three frames per background: background 2 shows frame 2 for this
    // win, background 3 shows frame 5.
    EXPECT_EQ(app.controls().Screen6Result.currentFrame(), 2 + 3 * (root.settings.BackgroundId - 2));
    if (c.training) {
        EXPECT_EQ(play.storeBytes(kSettings), settingsBefore);
        EXPECT_EQ(play.storeBytes(kSaved), savedBefore);
    } else {
        EXPECT_EQ(play.store(kSettings), expected.record);
        // The level comes from the expected records rather than the case, since a tournament win
        // can move it.
        EXPECT_EQ(play.store(kSaved), savedMatch(app, expected.level, 0, 0, app.state().FirstPlayer));
        EXPECT_EQ(root.match.CurrentTournamentLevelId, expected.level);
    }
    // The closing remarks: the match is over, then the human's winner remark, then an invitation.
    app.advance(2000);
    EXPECT_EQ(play.remarks().back(), "The_game_is_over");
    app.advance(4000);
    const std::vector<std::string> winner = {"You_are_the_best", "You_are_good",    "You_are_lucky",
                                             "You_won",          "Congratulations", "Molvex"};
    // Which remark is picked is left open, so any from the list passes.
    EXPECT_NE(std::find(winner.begin(), winner.end(), play.remarks().back()), winner.end());
    app.advance(4000);
    EXPECT_TRUE(play.remarks().back() == "Try_again" || play.remarks().back() == "Play_again");
}

INSTANTIATE_TEST_SUITE_P(Matches, WinMidDeal,
                         ::testing::Values(WinCase{"Hard", 8, false, false, 0},
                                           WinCase{"TournamentOpensTheNextLevel", 3, true, false, 3},
                                           WinCase{"TournamentReplayOfALowerLevel", 2, true, false, 5},
                                           WinCase{"TournamentLastLevel", 9, true, false, 8},
                                           WinCase{"Training", 4, false, true, 0}),
                         [](const auto& p) { return std::string(p.param.name); });

// As in the other cases, `tournament` must match what newMatch makes of the level: 4 is a plain
// game, 3 a tournament.
struct SaveCase {
    const char* name;
    int level;
    bool tournament;
};

class SaveThenContinue : public ::testing::TestWithParam<SaveCase> {};

// Saves at a deal result, overwrites the live match, then continues and deals again. The match
// starts with player 0, so the saved first player must be 1, the one who leads the next deal.
TEST_P(SaveThenContinue, ResumesScoresStrengthAndTheNextFirstPlayer) {
    const auto c = GetParam();
    TableApp app;
    MatchPlay play(app);
    auto& root = app.root();
    root.settings.TotalMachPoints = 201;
    root.settings.ShowHandId = 2;
    app.newMatch(c.level, 0.0);
    ASSERT_TRUE(app.startDeal(MatchPlay::fixedDeck()));
    ASSERT_TRUE(play.layToDealResult());
    // Kept now because the live points are wiped before Continue.
    const auto totals = app.state().MatchPoints;
    const int difficulty = root.settings.DifficultyId;
    const std::string settingsBefore = play.storeBytes(kSettings);

    ASSERT_TRUE(app.tap(app.controls().AfterSaveButton));
    EXPECT_EQ(app.mode(), table::MainMode::Menu);
    EXPECT_TRUE(root.screens().isVisible(shell::ScreenId::Screen2));
    EXPECT_FALSE(app.controls().Exit6Button.visible());
    EXPECT_EQ(play.store(kSaved), savedMatch(app, c.level, totals[0], totals[1], 1));
    // Saving touches only the saved-match store.
    EXPECT_EQ(play.storeBytes(kSettings), settingsBefore);

    // Something else is played meanwhile; Continue reads the saved match afresh.
    root.settings.DifficultyId = (difficulty + 1) % 3;
    // These values differ from the saved ones (101 against 201, level 0 against 4 or 3, the flag
    // flipped), so a field Continue failed to restore would show.
    root.settings.TotalMachPoints = 101;
    root.match.CurrentTournamentLevelId = 0;
    root.match.IsTournament = !c.tournament;
    app.state().MatchPoints = {};
    app.state().FirstPlayer = 0;
    auto* continueButton = app.harness().find("ContinueButton");
    ASSERT_NE(continueButton, nullptr);
    ASSERT_TRUE(app.tap(*continueButton));
    ASSERT_TRUE(app.table().isVisible());
    // Continue stops before the deal, so the restored settings can be checked before startDeal
    // taps the overlay.
    EXPECT_EQ(app.mode(), table::MainMode::Prepare);
    EXPECT_EQ(root.settings.DifficultyId, difficulty);
    EXPECT_EQ(root.settings.TotalMachPoints, 201);
    EXPECT_EQ(root.match.CurrentTournamentLevelId, c.level);
    EXPECT_EQ(root.match.IsTournament, c.tournament);

    ASSERT_TRUE(app.startDeal());
    auto& t = app.state();
    EXPECT_EQ(t.FirstPlayer, 1);
    // The marker shows seat 0 on frame 2, so frame 3 is seat 1.
    EXPECT_EQ(app.controls().WhoIsDealer.currentFrame(), 3);
    for (std::size_t s = 0; s < 2; ++s) {
        EXPECT_EQ(t.MatchPoints[s], totals[s]);
        // Frame 1 stands for zero points, hence the one added.
        EXPECT_EQ(t.MatchPointsPicture[s]->currentFrame(), totals[s] + 1);
    }
    EXPECT_TRUE(root.match.IsContinue);
}

INSTANTIATE_TEST_SUITE_P(Matches, SaveThenContinue,
                         ::testing::Values(SaveCase{"NewGame", 4, false}, SaveCase{"Tournament", 3, true}),
                         [](const auto& p) { return std::string(p.param.name); });
