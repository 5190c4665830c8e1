// Every screen a player can reach shows a control that leads away from it, and a tap on it leads where
// the screen's Back or Exit leads. Each row reaches its screen as a player would, from the main menu.
#include "MenuApp.h"

#include "table/MainMode.h"

#include <functional>
#include <gtest/gtest.h>

using shell::ScreenId;

namespace {

// One screen: how to reach it, the control that leads away and where that must lead. A new
// reachable screen needs a row of its own.
struct WayBack {
    const char* name;
    std::function<void(MenuApp&)> reach; // from the main menu
    ScreenId screen;
    const char* control;
    ScreenId leadsTo;
    double settleMs; // time the way back takes before the next screen shows
};

// A failed ASSERT ends only this helper, so a row's remaining taps still run. The test therefore
// checks the current screen itself once reach has returned.
void tapAndWait(MenuApp& app, const char* control, double ms = 2000) {
    ASSERT_TRUE(app.tap(control)) << control;
    app.advance(ms);
}

// The routes start at the main menu, where MenuButton leads back to Screen1; the mode choice, more
// games, help and sign-in are reached through there. The main menu's own row has nothing to do.
const WayBack kWays[] = {
    {"ModeChoice",
     [](MenuApp& app) {
         tapAndWait(app, "MenuButton");
         tapAndWait(app, "PlayButton");
     },
     ScreenId::Screen2Plus, "ExitButton", ScreenId::Screen9, 200},
    {"MainMenu", [](MenuApp&) {}, ScreenId::Screen2, "MenuButton", ScreenId::Screen1, 0},
    {"Statistics", [](MenuApp& app) { tapAndWait(app, "StatisticsButton"); }, ScreenId::Screen3,
     "BackButton3", ScreenId::Screen2, 0},
    {"Settings", [](MenuApp& app) { tapAndWait(app, "SettingsButton"); }, ScreenId::Screen4, "BackButton4",
     ScreenId::Screen2, 0},
    {"Tournament", [](MenuApp& app) { tapAndWait(app, "TournamentButton"); }, ScreenId::Screen5,
     "Back5Button", ScreenId::Screen2, 0},
    {"TwoPlayerTable",
     [](MenuApp& app) {
         // Set in memory before the new game starts, since the mode decides the table: 0 leads to
         // Screen6 and 1 to Screen7.
         app.root().settings.PlayersModeId = 0;
         tapAndWait(app, "NewGameButton");
         // The table's opening takes longer than a menu change, so the usual 2000 ms are not
         // enough.
         tapAndWait(app, "StartAnimation", 8000);
     },
     ScreenId::Screen6, "Exit6Button", ScreenId::Screen2, 0},
    {"FourPlayerTable",
     [](MenuApp& app) {
         app.root().settings.PlayersModeId = 1;
         tapAndWait(app, "NewGameButton");
         tapAndWait(app, "StartAnimation", 8000);
     },
     ScreenId::Screen7, "Exit7Button", ScreenId::Screen2, 0},
    {"MoreGames",
     [](MenuApp& app) {
         tapAndWait(app, "MenuButton");
         tapAndWait(app, "MoreGamesButton");
     },
     ScreenId::Screen9, "Back9Button", ScreenId::Screen2, 3000},
    {"Help",
     [](MenuApp& app) {
         tapAndWait(app, "MenuButton");
         tapAndWait(app, "HowToPlayButton");
     },
     ScreenId::Screen10, "Back10Button", ScreenId::Screen2, 0},
    {"SignIn",
     [](MenuApp& app) {
         tapAndWait(app, "MenuButton");
         tapAndWait(app, "PlayButton");
         tapAndWait(app, "SignInIcon");
     },
     ScreenId::ScreenSignIn, "BackFromSignIn", ScreenId::Screen2Plus, 0},
};

class WayBackFrom : public ::testing::TestWithParam<WayBack> {};

// The order matters: reach the screen, take the snapshot of the stores, then tap. A snapshot taken
// earlier would include what starting a match writes.
TEST_P(WayBackFrom, EveryReachableScreen) {
    const WayBack& way = GetParam();
    MenuApp app;
    app.start();
    app.toMainMenu();
    ASSERT_EQ(app.current(), static_cast<int>(ScreenId::Screen2));
    way.reach(app);
    ASSERT_EQ(app.current(), static_cast<int>(way.screen)) << "the row's screen is reached";
    const auto stores = app.allStores();
    // Shown and tappable are checked apart, so a failure tells a hidden control from one that does
    // not react.
    ASSERT_TRUE(app.harness().isShown(way.control)) << way.control << " is shown";
    ASSERT_TRUE(app.tap(way.control)) << way.control << " takes the tap";
    // A settleMs of 0 requires the next screen at once, while more games gets 3000 ms.
    app.advance(way.settleMs);
    EXPECT_EQ(app.current(), static_cast<int>(way.leadsTo));
    // These two ways out are also held to leave every store as it was. The table must then be in
    // Menu mode, whereas leaving the sign-in leaves it Ready.
    if (way.screen == ScreenId::Screen7 || way.screen == ScreenId::ScreenSignIn) {
        EXPECT_EQ(app.allStores(), stores) << "leaving writes nothing";
        EXPECT_EQ(app.root().table.MainMode,
                  way.screen == ScreenId::Screen7 ? table::MainMode::Menu : table::MainMode::Ready);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, WayBackFrom, ::testing::ValuesIn(kWays),
                         [](const ::testing::TestParamInfo<WayBack>& p) {
                             return std::string(p.param.name);
                         });

} // namespace
