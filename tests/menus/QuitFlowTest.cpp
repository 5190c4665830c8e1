// The quit flow on the virtual clock: Exit and the Back key, the quit screen, the farewell, and that
// nothing the flow drops is written and no late step replaces the quit screen.
#include "MenuApp.h"
#include "harness/ZumbelStandIn.h"

#include <gtest/gtest.h>

using shell::ScreenId;

namespace {

// Both tests are needed because Screen9 also serves as the more-games page, where QuitButton is
// hidden. During a pause current() is -1, so this is false until the pause has ended.
bool quitScreenShown(MenuApp& app) {
    return app.current() == static_cast<int>(ScreenId::Screen9) && app.harness().isShown("QuitButton");
}

// From the main menu's Exit to the quit screen.
void exitToQuitScreen(MenuApp& app) {
    // A failed ASSERT leaves only this helper, not the test that called it, so the caller's later
    // steps still run and may fail in turn.
    ASSERT_TRUE(app.tap("ExitButton"));
    EXPECT_EQ(app.current(), -1) << "every screen hidden during the pause";
    // 199 ms and then 1 ms pin the pause to exactly 200 ms: a quit screen that came earlier would
    // fail the first check, a later one the second.
    app.advance(199);
    EXPECT_FALSE(quitScreenShown(app));
    app.advance(1);
    ASSERT_TRUE(quitScreenShown(app));
}

// The farewell from its first tap: the mascot enlarged at the corner, its last look, the exit 5.5 s on.
void expectFarewell(MenuApp& app) {
    // Call this straight after the tap, before the clock moves, since the delays below count from
    // that moment. The exit counter must still be 0.
    auto* f = testing_support::ZumbelStandIn::of(app.root().pcFigure());
    EXPECT_EQ(app.current(), -1);
    EXPECT_EQ(f->scaleX(), 2.45);
    EXPECT_EQ(f->x(), -280);
    EXPECT_EQ(f->y(), -220);
    EXPECT_EQ(app.lastLabel(), "Ok");
    app.advance(2500);
    EXPECT_EQ(f->lastChangedPart, 11);
    EXPECT_EQ(f->lastChangeFrames, (std::vector<int>{76}));
    // 2500 + 2999 = 5499 ms without an exit, then one more millisecond brings it at 5500.
    app.advance(2999);
    EXPECT_EQ(app.exits(), 0);
    app.advance(1);
    EXPECT_EQ(app.exits(), 1);
}

// Each test of this fixture begins on the main menu with a snapshot of the stores, and ends with a
// comparison against it.
class Quit : public ::testing::Test {
  protected:
    void SetUp() override {
        app.start();
        app.toMainMenu();
        // Taken only after start-up and the mode choice, so whatever those steps write does not
        // count against the quit flow.
        stores = app.allStores();
    }
    // TearDown also runs after a fatal assertion in the test body, so the stores are compared even
    // when a test stops halfway.
    void TearDown() override { EXPECT_EQ(app.allStores(), stores) << "the quit flow writes nothing"; }
    MenuApp app;
    nlohmann::json stores;
};

// The second press is checked without moving the clock, so the exit must happen inside the press
// itself. The last label shows that the farewell was skipped rather than cut short.
TEST_F(Quit, BackTwiceExitsAtOnceWithoutAFarewell) {
    app.pressBack();
    EXPECT_EQ(app.exits(), 0);
    app.advance(200);
    EXPECT_TRUE(quitScreenShown(app));
    app.pressBack();
    EXPECT_EQ(app.exits(), 1);
    EXPECT_NE(app.lastLabel(), "Ok");
}

TEST_F(Quit, TheFirstStageDropsTheOnlineStateParksTheHandsAndCoversThePause) {
    auto& root = app.root();
    auto* f = testing_support::ZumbelStandIn::of(root.pcFigure());
    // From here to the tap, the state is set to values other than those expected afterwards, so
    // the checks below prove that the flow wrote them and did not merely find them there.
    f->setScale(2.0);
    root.online.OwnStatus = online::OwnStatus::Logged;
    root.multi.MatchStatus = match::MatchStatus::Yes;
    root.online.ChallengeInfo = "c-7";
    root.table.MoveId = 12;
    root.multi.IsWinnerShowed = false;
    root.multi.MainModeMulti = match::MatchMode::Robot;
    root.table.MainMode = table::MainMode::Multi;
    // The clock stands still between this tap and the 200 ms advance, so the resets must all be
    // done within the tap, not by a later step.
    ASSERT_TRUE(app.tap("ExitButton"));
    EXPECT_EQ(f->scaleX(), 1.0);
    EXPECT_EQ(f->x(), 240);
    EXPECT_EQ(f->y(), 30);
    EXPECT_EQ(root.controls.Background->currentFrame(), 1);
    for (const auto* hand :
         {root.table.HandPlayer[1], root.table.HandPlayerThumb[1], root.table.RobotTwoHands})
        EXPECT_EQ(hand->y(), -400);
    EXPECT_EQ(root.online.OwnStatus, online::OwnStatus::LogOut);
    EXPECT_EQ(root.multi.MatchStatus, match::MatchStatus::No);
    EXPECT_EQ(root.online.ChallengeInfo, "Finished");
    EXPECT_EQ(root.table.MoveId, 0);
    EXPECT_TRUE(root.multi.IsWinnerShowed);
    EXPECT_EQ(root.multi.MainModeMulti, match::MatchMode::Menu);
    EXPECT_EQ(root.table.MainMode, table::MainMode::Ready);
    EXPECT_TRUE(root.controls.ExitPausePicture->visible());
    EXPECT_EQ(root.controls.ExitPausePicture->stage(), &app.stage());
    app.advance(200);
    // The cover counts as gone when it is invisible or off the stage; only both together, visible
    // and attached, would be a failure.
    EXPECT_FALSE(root.controls.ExitPausePicture->visible() && root.controls.ExitPausePicture->stage())
        << "the pause cover goes with the quit screen";
    // The handlers change over with the screen: the quit screen's button answers now, and the
    // menu's Exit no longer holds its own.
    EXPECT_TRUE(root.controls.QuitButton->hasClick("QuitTotalitary"));
    EXPECT_FALSE(root.controls.ExitButton->hasClick("Quit"));
}

// The second press falls at 100 ms of the 200 ms pause, so it must exit without waiting for the
// quit screen.
TEST_F(Quit, BackDuringThePauseExitsAtOnce) {
    app.pressBack();
    app.advance(100);
    app.pressBack();
    EXPECT_EQ(app.exits(), 1);
}

TEST_F(Quit, ExitThenQuitExitsFiveAndAHalfSecondsLater) {
    exitToQuitScreen(app);
    // Waiting on the quit screen must not start the exit: the farewell's 5500 ms count from the
    // tap on QuitButton, not from the screen's appearance.
    app.advance(3000);
    ASSERT_TRUE(app.tap("QuitButton"));
    expectFarewell(app);
}

TEST_F(Quit, ExitBackOnTheQuitScreenThenExitGoesStraightToTheFarewell) {
    exitToQuitScreen(app);
    ASSERT_TRUE(app.tap("Back9Button"));
    EXPECT_EQ(app.lastLabel(), "Yes");
    // The button goes at once, although the return to the menu takes 3000 ms.
    EXPECT_FALSE(app.harness().isShown("QuitButton"));
    app.advance(3000);
    ASSERT_EQ(app.current(), static_cast<int>(ScreenId::Screen2));
    // The second Exit gets neither a pause nor a quit screen; the farewell checks follow the tap
    // directly.
    ASSERT_TRUE(app.tap("ExitButton"));
    expectFarewell(app);
}

// A tap on Exit does not count as a first press of the Back key. The first press therefore runs
// the 200 ms pause again, and only the second one exits.
TEST_F(Quit, ExitThenTheBackKeyShowsTheQuitScreenAnewThenExits) {
    exitToQuitScreen(app);
    app.pressBack();
    EXPECT_EQ(app.current(), -1);
    app.advance(200);
    EXPECT_TRUE(quitScreenShown(app));
    EXPECT_EQ(app.exits(), 0);
    app.pressBack();
    EXPECT_EQ(app.exits(), 1);
}

TEST_F(Quit, ALateReturnToTheMenuNeverReplacesTheQuitScreen) {
    // More games from the start screen, Back, and the Back key before the menu comes.
    ASSERT_TRUE(app.tap("MenuButton"));
    ASSERT_TRUE(app.tap("MoreGamesButton"));
    EXPECT_FALSE(app.harness().isShown("QuitButton"));
    ASSERT_TRUE(app.tap("Back9Button"));
    // The return to the menu is due 3000 ms after Back9Button. Back is pressed at 2000 and the
    // quit screen comes at 2200, so the return would fall 800 ms later, well inside the 5000 ms
    // waited below.
    app.advance(2000);
    app.pressBack();
    app.advance(200);
    ASSERT_TRUE(quitScreenShown(app));
    app.advance(5000);
    EXPECT_TRUE(quitScreenShown(app)) << "the return armed before the quit flow does nothing";
}

TEST_F(Quit, MoreGamesBackReachesTheMenuAfterThreeSeconds) {
    ASSERT_TRUE(app.tap("MenuButton"));
    ASSERT_TRUE(app.tap("MoreGamesButton"));
    ASSERT_TRUE(app.tap("Back9Button"));
    app.advance(1000);
    // This fails only if the tap lands and a link opens; a tap that is blocked, or that lands
    // without opening anything, passes.
    EXPECT_FALSE(app.tap("Screen9_Vorlik") && !app.opened().empty()) << "the links rest meanwhile";
    // 1000 + 1999 = 2999 ms still shows Screen9, and the next millisecond brings the menu.
    app.advance(1999);
    EXPECT_EQ(app.current(), static_cast<int>(ScreenId::Screen9));
    app.advance(1);
    EXPECT_EQ(app.current(), static_cast<int>(ScreenId::Screen2));
}

TEST(QuitWhileLoading, FiguresReadyLaterPlayNoIntroductionOverTheQuitScreen) {
    MenuApp app;
    // The base start is called by its qualified name because MenuApp::start() would wait 3200 ms,
    // and the Back key has to come before the figures are ready.
    app.GameApp::start();
    app.advance(1000);
    app.pressBack();
    app.advance(200);
    ASSERT_TRUE(quitScreenShown(app));
    app.advance(3000);
    ASSERT_TRUE(app.root().shell.IsZumbelReady);
    EXPECT_TRUE(quitScreenShown(app));
    auto* star = app.root().controls.StarStartAnimation;
    ASSERT_NE(star, nullptr);
    EXPECT_NE(star->parent(), &app.stage()) << "no star burst over the quit screen";
    auto* pc = testing_support::ZumbelStandIn::of(app.root().pcFigure());
    ASSERT_NE(pc, nullptr);
    EXPECT_TRUE(pc->animations.empty()) << "no introduction remarks";
}

TEST(QuitDuringAMatch, WritesNothingAndALaterMatchStartsClean) {
    MenuApp app;
    app.start();
    app.toMainMenu();
    ASSERT_TRUE(app.tap("NewGameButton"));
    ASSERT_TRUE(app.tap("StartAnimation"));
    app.advance(4000);
    ASSERT_NE(app.root().table.MainMode, table::MainMode::Ready) << "a deal is running";
    // Taken while the deal runs, so the comparison covers only what is written from the Back key
    // on.
    const auto stores = app.allStores();
    app.pressBack();
    app.advance(200);
    ASSERT_EQ(app.current(), static_cast<int>(ScreenId::Screen9));
    EXPECT_EQ(app.root().table.MainMode, table::MainMode::Ready);
    // Half a minute gives steps armed by the interrupted deal time to come due; none may write a
    // store or change the screen.
    app.advance(30000);
    EXPECT_EQ(app.allStores(), stores);
    EXPECT_EQ(app.current(), static_cast<int>(ScreenId::Screen9)) << "the table's late steps stay quiet";

    ASSERT_TRUE(app.tap("Back9Button"));
    app.advance(3000);
    ASSERT_TRUE(app.tap("NewGameButton"));
    EXPECT_EQ(app.current(), static_cast<int>(ScreenId::Screen6));
    // The points are read before the new deal starts, so zeros here mean that nothing of the
    // dropped match was carried over.
    EXPECT_EQ(app.root().table.MatchPoints[0], 0);
    EXPECT_EQ(app.root().table.MatchPoints[1], 0);
    ASSERT_TRUE(app.tap("StartAnimation"));
    app.advance(4000);
    EXPECT_NE(app.root().table.MainMode, table::MainMode::Ready) << "the new match deals";
}

} // namespace
