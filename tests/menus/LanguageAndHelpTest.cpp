// The language switch and the help screen: every caption follows at once, the choice is stored at once
// and survives a restart, and the help text is always one of the two languages.
#include "MenuApp.h"
#include "harness/ZumbelStandIn.h"

#include "platform/TextField.h"
#include "shell/HelpScreen.h"
#include "shell/MainMenuScreen.h"

#include <gtest/gtest.h>

using shell::ScreenId;

namespace {

// Captioned controls of the menus, one per screen or so.
const char* const kCaptioned[] = {"PlayButton",     "HowToPlayButton", "MoreGamesButton", "SinglePlayerNew",
                                  "ExitButton",     "QuitButton",      "MenuButton",      "NewGameButton",
                                  "ButtonLanguage", "Back9Button",     "Back10Button"};

// The frame number equals the language id, 1 or 2, so callers pass the language they expect.
// EXPECT lets the loop run to its end, so one run names every caption that lags behind.
void expectCaptions(MenuApp& app, int frame) {
    for (const char* name : kCaptioned)
        EXPECT_EQ(app.harness().frameOf(name), frame) << name;
}

// The stored array is read after each tap, so a choice kept in memory until exit would fail here
// even though LanguageId and the captions were right.
TEST(Language, TwoSwitchesReturnToTheFirstWithTwoWrites) {
    MenuApp app;
    app.start();
    app.toMainMenu();
    expectCaptions(app, 1);
    ASSERT_TRUE(app.tap("ButtonLanguage"));
    EXPECT_EQ(app.root().shell.LanguageId, 2);
    EXPECT_EQ(app.readData("SharedLanguageData"), nlohmann::json::array({2}));
    expectCaptions(app, 2);
    EXPECT_EQ(app.current(), static_cast<int>(ScreenId::Screen2));

    ASSERT_TRUE(app.tap("ButtonLanguage"));
    EXPECT_EQ(app.root().shell.LanguageId, 1);
    EXPECT_EQ(app.readData("SharedLanguageData"), nlohmann::json::array({1}));
    expectCaptions(app, 1);
    // Each switch plays a remark and starts the menu's scene from its first step.
    EXPECT_EQ(app.played("Nice") + app.played("Ok") + app.played("Yes"), 3u) << "Play's remark and two";
    // The wait is split at 4000 ms: the cue must be silent at 3999 and sound once at 4000, counted
    // from the second switch.
    app.advance(3999);
    EXPECT_EQ(app.played("Fallow_me"), 0u);
    app.advance(1);
    EXPECT_EQ(app.played("Fallow_me"), 1u);
}

TEST(Language, StoredChoiceCaptionsEverythingFromTheStart) {
    MenuApp app;
    // The store is written before start(), because the stored language has to be in place when
    // start-up reads it.
    app.writeData("SharedLanguageData", nlohmann::json::array({2}));
    app.start();
    expectCaptions(app, 2);
    ASSERT_TRUE(app.tap("HowToPlayButton"));
    // HtmlArray is indexed by the language id itself, so element 2 is the Serbian text and element
    // 1 the English one.
    EXPECT_EQ(app.root().HelpText->htmlText(), app.root().shell.HtmlArray[2]);
}

TEST(Help, ShowsTheTextOfTheLanguageWhereverItIsOpened) {
    MenuApp app;
    app.start();
    ASSERT_TRUE(app.tap("HowToPlayButton"));
    EXPECT_EQ(app.current(), static_cast<int>(ScreenId::Screen10));
    EXPECT_NE(app.harness().textOf("HelpText").find("popular card game"), std::string::npos);
    ASSERT_TRUE(app.tap("Back10Button"));
    EXPECT_EQ(app.current(), static_cast<int>(ScreenId::Screen2)) << "help always returns to the main menu";
    ASSERT_TRUE(app.tap("ButtonLanguage"));
    // Back10Button has led to Screen2, so this time the way to the help goes through MenuButton.
    ASSERT_TRUE(app.tap("MenuButton"));
    ASSERT_TRUE(app.tap("HowToPlayButton"));
    EXPECT_NE(app.harness().textOf("HelpText").find("popularna kartaška igra"), std::string::npos);
}

TEST(Help, ALanguageOutOfRangeReadsAsEnglishAndStaysSo) {
    MenuApp app;
    app.start();
    // 0 and 3 lie just outside the valid ids 1 and 2; -1 and 1000 lie further out on either side.
    for (const int bad : {0, 3, -1, 1000}) {
        app.root().shell.LanguageId = bad;
        app.root().screens().GoToScreen10();
        EXPECT_EQ(app.root().HelpText->htmlText(), app.root().shell.HtmlArray[1]) << bad;
        // Entering the screen also repairs the id in memory, so code that uses LanguageId later
        // gets a valid value.
        EXPECT_EQ(app.root().shell.LanguageId, 1) << bad;
    }
    // A valid id passes through unchanged, so the fallback to English does not swallow Serbian.
    EXPECT_EQ(shell::HelpScreen::HelpIndex(2), 2);
}

TEST(Help, TheMascotWalksToAndFroWhileItShows) {
    MenuApp app;
    app.start();
    ASSERT_TRUE(app.tap("HowToPlayButton"));
    auto* f = testing_support::ZumbelStandIn::of(app.root().pcFigure());
    EXPECT_EQ(app.played("Help_mode"), 1u);
    // One round is 8000 ms with two moves, to -100 at 4000 ms and to 300 at 8000 ms, so three
    // rounds give the six plays of Recreation counted below.
    for (int round = 0; round < 3; ++round) {
        app.advance(4000);
        EXPECT_EQ(f->x(), -100) << round;
        app.advance(4000);
        EXPECT_EQ(f->x(), 300) << round;
    }
    EXPECT_EQ(app.played("Recreation"), 6u);
    ASSERT_TRUE(app.tap("Back10Button"));
    // The count is taken after leaving; at one move per 4 s, a walk still running would add five
    // plays in the next 20 s.
    const auto walks = app.played("Recreation");
    app.advance(20000);
    EXPECT_EQ(app.played("Recreation"), walks) << "the walk stops with the screen";
}

} // namespace
