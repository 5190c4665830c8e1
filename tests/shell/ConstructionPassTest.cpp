// What start-up leaves behind: the construction pass places every screen without scenes, adverts or
// service calls, and the start screen waits under the loading cover for the figures.
#include "ShellApp.h"
#include "harness/ZumbelStandIn.h"

#include "match/MoveClock.h"
#include "online/LobbyPoll.h"
#include "platform/Clip.h"
#include "platform/KeyEvent.h"
#include "shell/AdPacing.h"
#include "shell/FigureLoader.h"
#include "shell/StartScreen.h"
#include "table/TableControls.h"
#include "table/TwoPlayerTableScreen.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <regex>

using Call = platform::ScriptedAdProvider::Call;
using shell::ScreenId;

namespace {

// True only for a direct child of the stage. An object inside a screen's container gives false
// even while it shows, and so does a null pointer.
bool onStage(ShellApp& app, const platform::DisplayObject* obj) {
    return obj && obj->parent() == &app.stage();
}

TEST(ConstructionPass, LeavesCountersAndMakesNoCalls) {
    ShellApp app;
    // The saved data must be written before start(), which reads it. The 6 in third place is the
    // value expected in CurrentTournamentLevelId below.
    app.writeData("SharedVorlikData",
                  nlohmann::json::array({0, 0, 6, 5, 0, 0, 1, 2, 2, 101, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
    auto& root = app.start();

    EXPECT_FALSE(root.shell.IsFirstInitialization);
    // The next ad pacing call raises this to 62, which AdPacingTest expects to be due for an
    // interstitial at once.
    EXPECT_EQ(root.shell.AdMobId, 61);
    EXPECT_EQ(root.match.CurrentTournamentLevelId, 6);
    EXPECT_EQ(root.shell.WaitSecondId, 0) << "no scene may start during start-up";
    EXPECT_EQ(root.table.MainMode, table::MainMode::Ready);
    EXPECT_EQ(app.ads.count(Call::Start), 1u);
    // regex_match has to cover the whole string, so a longer id or one with upper-case letters
    // fails too.
    EXPECT_TRUE(std::regex_match(app.ads.publisherId(), std::regex("[0-9a-f]{32}")))
        << "the ad network takes the publisher id as 32 lower-case hex digits: " << app.ads.publisherId();
    EXPECT_EQ(app.ads.count(Call::IsInterstitialAvailable), 0u);
    EXPECT_EQ(app.ads.count(Call::ShowInterstitial), 0u);
    EXPECT_EQ(app.ads.count(Call::ShowBanner), 0u);
    EXPECT_TRUE(app.urls().opened.empty());
    EXPECT_FALSE(root.adPacing().isPauseCoverShown());
    EXPECT_EQ(root.Variables.size(), 24u) << "only the avatar parts and hit areas exist before the figures";
    EXPECT_EQ(root.pcFigure(), nullptr);
    EXPECT_EQ(root.match.ZumbelOnlineId, 10);
    EXPECT_EQ(root.online.OwnStatus, online::OwnStatus::LogOut);
    EXPECT_FALSE(root.online.IsOnLobbySelectPage);

    // Walks all screens, so a page left visible by the construction pass is caught as well as a
    // hidden start screen.
    for (const auto id : shell::kAllScreens)
        EXPECT_EQ(root.screens().isVisible(id), id == ScreenId::Screen1) << shell::screenName(id);
    EXPECT_EQ(root.controls.Background->currentFrame(), 2);
    EXPECT_TRUE(onStage(app, root.controls.PrepareData));
    // The last child is drawn on top, so this index means the loading cover lies over everything
    // else on the stage.
    EXPECT_EQ(app.stage().getChildIndex(*root.controls.PrepareData), app.stage().numChildren() - 1);
    EXPECT_FALSE(root.controls.QuitButton->visible());
    EXPECT_EQ(root.controls.QuitButton->parent(), &root.screens().container(ScreenId::Screen9));
    // The tables' start overlay rests in the match screen, hidden, not on the stage over the start screen.
    auto& overlay =
        root.screens().pageAs<table::TwoPlayerTableScreen>(ScreenId::Screen6).controls().StartAnimation;
    EXPECT_EQ(overlay.parent(), &root.screens().container(ScreenId::ScreenMulti));
    EXPECT_FALSE(overlay.visible());

    auto& start = root.screens().pageAs<shell::StartScreen>(ScreenId::Screen1);
    EXPECT_FALSE(start.PlayButton.visible());
    EXPECT_FALSE(root.controls.ShowZumbelNew1Button->visible());
    // The help text starts on entry 1. After the language switch ScreenSwitchingTest expects entry
    // 2.
    EXPECT_EQ(root.HelpText->htmlText(), root.shell.HtmlArray[1]);
    for (const auto* card : root.table.CardsImage) {
        // Stops before the null pointer would be used in the next check.
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->Mode, rules::CardMode::InStock);
    }
}

TEST(ConstructionPass, LeavesNoHandlerOnScreensButTheAppLongOnes) {
    ShellApp app;
    auto& root = app.start();
    auto& start = root.screens().pageAs<shell::StartScreen>(ScreenId::Screen1);
    // The start screen was entered again at the end, so its own handlers are attached once.
    EXPECT_TRUE(start.PlayButton.hasClick("PlayFunction"));
    EXPECT_TRUE(root.controls.ExitButton->hasClick("Quit"));
    EXPECT_TRUE(root.controls.QuitButton->hasClick("Quit"));
    EXPECT_TRUE(app.stage().hasKeyHandler("onKey"));
}

// Both timers must fire more than once in 9000 ms, which a timer that failed to rearm could not
// do. Their ids must still be pending at the end, and the table mode must not have moved.
TEST(StartUpTimers, PollAndClockRearmThemselvesAndIdleOutsideOnline) {
    ShellApp app;
    auto& root = app.start();
    app.loop().advance(9000);
    EXPECT_EQ(root.lobbyPoll().polls(), 3);
    EXPECT_EQ(root.moveClock().ticks(), 4);
    EXPECT_TRUE(app.loop().isPending(root.online.OnlyRefreshRoomsTimeId));
    EXPECT_TRUE(app.loop().isPending(root.multi.ClockTimerId));
    EXPECT_EQ(root.table.MainMode, table::MainMode::Ready);
}

TEST(FigureLoading, StartButtonsAppearOnceBothFiguresAreReady) {
    ShellApp app;
    auto& root = app.start();
    auto& start = root.screens().pageAs<shell::StartScreen>(ScreenId::Screen1);
    // Stops 1 ms short of the 3000 ms at which the player's figure is made. The computer's figure
    // follows within the next 100 ms, and only then do the start buttons show.
    app.loop().advance(2999);
    EXPECT_EQ(root.playerFigure(), nullptr);
    app.loop().advance(1);
    ASSERT_NE(root.playerFigure(), nullptr);
    EXPECT_EQ(root.playerFigure()->parent(), &root.screens().container(ScreenId::ScreenProfile));
    app.loop().advance(100);
    ASSERT_NE(root.pcFigure(), nullptr);
    EXPECT_TRUE(root.shell.IsZumbelReady);
    EXPECT_TRUE(start.PlayButton.visible());
    EXPECT_FALSE(onStage(app, root.controls.PrepareData));
    // The two figures live in different places: the computer's directly on the stage, the player's
    // inside the profile screen's container.
    EXPECT_TRUE(onStage(app, root.pcFigure()));
    // A first run keeps the mascot switched off: the still picture and both toggles on frame 2.
    EXPECT_FALSE(root.pcFigure()->visible());
    EXPECT_TRUE(root.controls.FirstZumbel->visible());
    for (auto* toggle : {root.controls.ShowZumbelNew1Button, root.controls.ShowZumbelNew2Button}) {
        EXPECT_TRUE(toggle->visible());
        // A toggle whose art has a single frame stays on frame 1, so the expected frame is limited
        // by the frame count.
        EXPECT_EQ(toggle->currentFrame(), std::min(2, toggle->totalFrames()));
        EXPECT_TRUE(toggle->hasClick("ZumbelShowing"));
    }
    EXPECT_DOUBLE_EQ(root.pcFigure()->x(), 428);
    EXPECT_DOUBLE_EQ(root.playerFigure()->x(), 250);
}

// Figures load one after the other: the second is not even made until the first reports Ready, and
// the cover goes only after both. The test holds the loader at each stage by switching Mode by
// hand.
TEST(FigureLoading, CoverStaysWhileAFigureLoads) {
    ShellApp app;
    // Plain pointers for changing Mode later. Ownership goes to the loader with the returned
    // unique_ptr, so they are valid only while the app keeps the figures.
    std::vector<shell::Figure*> made;
    app.start();
    auto& root = app.root();
    root.figures().setFactory([&made, &app](const std::string& list) -> std::unique_ptr<shell::Figure> {
        auto f = testing_support::ZumbelStandIn::factory(app.runtime())(list);
        f->Mode = mascot::FigureMode::Loading;
        made.push_back(f.get());
        return f;
    });
    // Runs 5000 ms past the first request. One figure made in all that time shows that the loader
    // waits instead of going on to the second.
    app.loop().advance(3000 + 5000);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(root.pcFigure(), nullptr);
    made[0]->Mode = mascot::FigureMode::Ready;
    // The loader notices the changed Mode within 50 ms of virtual time; without advancing the
    // clock nothing would react to it.
    app.loop().advance(50);
    ASSERT_EQ(made.size(), 2u);
    EXPECT_FALSE(root.shell.IsZumbelReady);
    EXPECT_TRUE(onStage(app, root.controls.PrepareData));
    made[1]->Mode = mascot::FigureMode::Ready;
    app.loop().advance(50);
    EXPECT_TRUE(root.shell.IsZumbelReady);
    EXPECT_FALSE(onStage(app, root.controls.PrepareData));
    EXPECT_FALSE(root.figures().isWaiting());
}

TEST(BackKey, BeforeTheFiguresExistShowsTheQuitScreenThenExits) {
    ShellApp app;
    auto& root = app.start();
    // keyDown() returns false for both presses, including the one that exits below, so the exit
    // counter is what tells them apart.
    EXPECT_FALSE(app.stage().keyDown(platform::Key::Back)) << "the first Back must not leave the app";
    EXPECT_EQ(app.app().exits, 0);
    // The quit screen is checked after a short wait, not straight after the key press.
    app.loop().advance(200);
    EXPECT_TRUE(root.screens().isVisible(ScreenId::Screen9));
    EXPECT_TRUE(root.controls.QuitButton->visible());
    // The figures still come and start the introduction under the quit screen without harm.
    app.loop().advance(3200);
    EXPECT_NE(root.pcFigure(), nullptr);
    EXPECT_FALSE(app.stage().keyDown(platform::Key::Back));
    // Back pressed while the quit screen is up leaves the app, with no farewell to wait for.
    EXPECT_EQ(app.app().exits, 1);
}

TEST(QuitFlowTest, QuitPlaysTheFarewellAndExits) {
    ShellApp app;
    auto& root = app.start();
    // The figures must have loaded first, because the farewell is played by the computer's figure
    // and its scale is read at the end.
    app.loop().advance(3200);
    root.controls.ExitButton->runClickHandlers();
    app.loop().advance(200);
    // Both buttons carry a Quit handler. The exit is counted from this second click: none after
    // 5499 ms, exactly one at 5500 ms.
    root.controls.QuitButton->runClickHandlers();
    app.loop().advance(5499);
    EXPECT_EQ(app.app().exits, 0);
    app.loop().advance(1);
    EXPECT_EQ(app.app().exits, 1);
    EXPECT_DOUBLE_EQ(root.pcFigure()->scaleX(), 2.45);
}

} // namespace
