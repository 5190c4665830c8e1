// Screen switching: one screen at a time, handlers attached once, and scene steps that stop acting once
// their screen is left or another scene has started.
#include "ShellApp.h"
#include "harness/ZumbelStandIn.h"

#include "platform/Clip.h"
#include "shell/MainMenuScreen.h"
#include "shell/ModeChoiceScreen.h"
#include "shell/Scenes.h"
#include "shell/StartScreen.h"

#include <algorithm>
#include <gtest/gtest.h>

using shell::ScreenId;

namespace {

// An app whose figures are loaded, so scenes have a figure to act on.
class Running : public ::testing::Test {
  protected:
    // Both figures are ready soon after 3000 ms, so 3200 ms is enough. A fatal failure here makes
    // gtest skip the test body, which would otherwise use a missing figure.
    void SetUp() override {
        app.start();
        app.loop().advance(3200);
        ASSERT_TRUE(root().shell.IsZumbelReady);
    }
    shell::GameRoot& root() { return app.root(); }
    std::size_t played(const std::string& label) {
        const auto& a = testing_support::ZumbelStandIn::of(root().pcFigure())->animations;
        return static_cast<std::size_t>(std::count(a.begin(), a.end(), label));
    }
    ShellApp app;
};

TEST_F(Running, EnteringTwiceLeavesOneHandlerAndOnlyTheSecondSceneActs) {
    auto& s = root().screens();
    s.GoToScreen1();
    s.GoToScreen1();
    // Read after both entries, so only the click counts. A doubled Play handler would enter the
    // mode choice twice and raise the counter by 2.
    const int adBefore = root().shell.AdMobId;
    auto& start = s.pageAs<shell::StartScreen>(ScreenId::Screen1);
    start.PlayButton.runClickHandlers();
    EXPECT_EQ(root().shell.AdMobId, adBefore + 1) << "one Play handler, one mode-choice entry";
    EXPECT_TRUE(s.isVisible(ScreenId::Screen2Plus));
    EXPECT_FALSE(start.PlayButton.hasClick("PlayFunction"));

    // Each entry begins a scene of its own. If the first one survived the second entry, Recreation
    // would be played twice within the 4000 ms.
    s.GoToScreen1();
    s.GoToScreen1();
    const auto recreations = played("Recreation");
    app.loop().advance(4000);
    EXPECT_EQ(played("Recreation"), recreations + 1);
}

TEST_F(Running, OnlyOneScreenIsVisibleAfterEachEntry) {
    auto& s = root().screens();
    for (const auto id : {ScreenId::Screen2Plus, ScreenId::Screen2, ScreenId::Screen3, ScreenId::Screen4,
                          ScreenId::Screen5, ScreenId::Screen9, ScreenId::Screen10, ScreenId::Screen1}) {
        // Each entry starts from a different screen than the one entered, so it must both hide the
        // old one and show the new one.
        s.Enter(id);
        for (const auto other : shell::kAllScreens)
            EXPECT_EQ(s.isVisible(other), other == id)
                << shell::screenName(id) << " / " << shell::screenName(other);
    }
}

TEST_F(Running, DetachTwiceOrOnANeverEnteredScreenDoesNothing) {
    auto& s = root().screens();
    auto& menu = s.pageAs<shell::MainMenuScreen>(ScreenId::Screen2);
    // Detaching runs before this test has entered the screen. The later entry proves that the
    // surplus calls did not stop handlers from being attached again.
    s.RemoveListenersScreen2();
    s.RemoveListenersScreen2();
    EXPECT_FALSE(menu.MenuButton.hasClick("MenuFunction"));
    s.GoToScreen2();
    EXPECT_TRUE(menu.MenuButton.hasClick("MenuFunction"));
    s.RemoveListenersScreen2();
    EXPECT_FALSE(menu.MenuButton.hasClick("MenuFunction"));
    EXPECT_TRUE(menu.ButtonLanguage.hasClick("LanguageFunction")) << "the language switch keeps its handler";
}

TEST_F(Running, ASceneStepDoesNothingOnceItsScreenIsLeft) {
    auto& s = root().screens();
    s.GoToScreen2Plus();
    // Both animations checked below are still to come at this point, so their steps are pending
    // when the screen is hidden.
    app.loop().advance(3999);
    // Hidden without entering another screen, so no other scene moves the figure meanwhile.
    s.RemoveListenersScreen2Plus();
    s.TurnOfAllScreens();
    // Taken after leaving, so moves from the scene's opening do not count. The 60 seconds that
    // follow give every stale step time to run.
    const int moves = testing_support::ZumbelStandIn::of(root().pcFigure())->moves;
    app.loop().advance(60000);
    EXPECT_EQ(played("Pick_a_game"), 0u);
    EXPECT_EQ(played("Ahhha"), 0u);
    EXPECT_EQ(testing_support::ZumbelStandIn::of(root().pcFigure())->moves, moves)
        << "a stale step must not move the figure";
}

TEST_F(Running, ModeChoiceSceneLoopsWhileShown) {
    root().screens().GoToScreen2Plus();
    app.loop().advance(22000);
    EXPECT_EQ(played("Pick_a_game"), 1u);
    // Ahhha belongs to the repeated part, so its count is compared with this value after another
    // round. Pick_a_game belongs to the opening and must stay at 1.
    const auto ahhha = played("Ahhha");
    app.loop().advance(26000);
    EXPECT_EQ(played("Ahhha"), ahhha + 1);
    EXPECT_EQ(played("Pick_a_game"), 1u) << "the loop restarts at its second step";
}

TEST_F(Running, ANewSceneEndsThePendingOneOnTheSameScreen) {
    auto& scenes = root().scenes();
    auto& screen = root().screens().container(ScreenId::Screen1);
    // The screen has to be showing, since steps of a hidden screen do nothing and would hide the
    // effect being tested.
    root().screens().GoToScreen1();
    int acted = 0;
    const int first = scenes.Begin();
    scenes.Step(screen, first, 1000, [&] { ++acted; });
    // Begin() hands out a new scene id, and steps queued under the earlier id no longer act. Both
    // steps fall due at 1000 ms: 10 means only the second ran, 11 would mean both did.
    const int second = scenes.Begin();
    scenes.Step(screen, second, 1000, [&] { acted += 10; });
    app.loop().advance(1000);
    EXPECT_EQ(acted, 10);
}

TEST_F(Running, MascotSwitchFlipsEveryToggleAndStoresAtOnce) {
    auto& s = root().screens();
    s.GoToScreen2Plus();
    // The mascot is off after a first run, so this click turns it on, the next one off and the
    // third on again. Frame 1 of a toggle stands for on and frame 2 for off.
    root().controls.ShowZumbel6Button->runClickHandlers();
    EXPECT_TRUE(root().pcFigure()->visible());
    EXPECT_TRUE(root().pcFigure()->Speaking);
    EXPECT_FALSE(root().controls.FirstZumbel->visible());
    // One click moves all three toggles, although each belongs to a different place in the
    // interface.
    for (auto* t : {root().controls.ShowZumbelNew1Button, root().controls.ShowZumbelNew2Button,
                    root().controls.ShowZumbel6Button})
        EXPECT_EQ(t->currentFrame(), 1);
    root().controls.ShowZumbel6Button->runClickHandlers();
    EXPECT_FALSE(root().pcFigure()->visible());
    EXPECT_EQ(root().controls.ShowZumbel6Button->currentFrame(),
              std::min(2, root().controls.ShowZumbel6Button->totalFrames()));
    root().controls.ShowZumbel6Button->runClickHandlers();
    // Read without advancing the clock, which shows that the click itself stores the setting and
    // no timer is involved.
    EXPECT_EQ(app.readData("SharedZumbelData"), nlohmann::json::array({true, true, "Empty"}));
    // Leaving and coming back must not reset the toggle to its off frame.
    s.GoToScreen2();
    s.GoToScreen2Plus();
    EXPECT_EQ(root().controls.ShowZumbel6Button->currentFrame(), 1);
}

TEST_F(Running, LanguageSwitchRecaptionsAndStores) {
    auto& menu = root().screens().pageAs<shell::MainMenuScreen>(ScreenId::Screen2);
    root().screens().GoToScreen2();
    menu.ButtonLanguage.runClickHandlers();
    // The first run starts in language 1, so one click leads to 2. The number is stored at once
    // and also selects the frame of captioned buttons.
    EXPECT_EQ(root().shell.LanguageId, 2);
    EXPECT_EQ(app.readData("SharedLanguageData"), nlohmann::json::array({2}));
    EXPECT_EQ(root().controls.ExitButton->currentFrame(),
              std::min(2, root().controls.ExitButton->totalFrames()));
    root().screens().GoToScreen10();
    // The language id is the index into HtmlArray, so the help screen now shows entry 2.
    EXPECT_EQ(root().HelpText->htmlText(), root().shell.HtmlArray[2]);
}

} // namespace
