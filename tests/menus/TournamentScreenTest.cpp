// The tournament's level choice as a player uses it: the level buttons and markers drawn from the
// progress and the selection, a tap that selects or refuses and writes the record, the opponent's
// costume, Start into a tournament match and the return after it, and the mascot's looping scene.
#include "MenuApp.h"

#include "shell/TournamentScreen.h"
#include "table/MatchEnd.h"
#include "table/TwoPlayerTableScreen.h"

#include <array>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

using shell::ScreenId;

namespace {

constexpr const char* kSettings = "SharedVorlikData";

// A record with tournament progress, selection and a table mode; the rest at plain values.
nlohmann::json record(int finished, int selected, int playersMode = 0) {
    // Slot 2 is the selection, slot 3 the levels won, slot 17 the rank and slot 18 the table mode.
    // The tests below read slot 2 by its number, so the order must stay in step with them.
    return nlohmann::json::array(
        {1, 2, selected, finished, 0, 0, 1, 1, 2, 201, 1, 0, 0, 0, 0, 0, 0, 5, playersMode});
}

// The costume of each selected level 0 to 10, in part order, typed from the costume table.
std::vector<int> costume(int level) {
    struct Row {
        int sideburns, decoration, glasses, whiskers, cap;
    };
    // Row n belongs to level n. Rows 0 and 1 are equal, so with nothing selected the opponent
    // already wears level 1's costume; rows 9 and 10 are equal too.
    const Row rows[] = {{3, 5, 2, 2, 25},  {3, 5, 2, 2, 25},  {2, 2, 2, 2, 12},  {2, 6, 2, 8, 26},
                        {2, 2, 23, 2, 45}, {2, 2, 37, 2, 18}, {2, 4, 21, 2, 52}, {2, 2, 2, 2, 22},
                        {2, 2, 2, 2, 32},  {2, 2, 2, 2, 9},   {2, 2, 2, 2, 9}};
    // There is no range check, so a caller must pass 0 to 10.
    const Row& r = rows[level];
    // Twelve part frames in the order of the figure's lastPose: six fixed ones, the five that vary
    // by level and a last fixed one. The comparison is by position, so a new part needs its place
    // here too.
    return {2, 2, 2, 2, 2, 2, r.sideburns, r.decoration, r.glasses, r.whiskers, r.cap, 2};
}

// A MenuApp with shortcuts to the tournament screen, shared by the tests below. Nothing is opened
// by the constructor; a test calls open() first, and may write other stores before it.
class TournamentApp : public MenuApp {
  public:
    explicit TournamentApp(bool renderer = false) : MenuApp(renderer) {}
    // Start-up on a record, then the main menu's Tournament button.
    void open(const nlohmann::json& settings) {
        // Written before start(), because start-up is what loads the record.
        writeData(kSettings, settings);
        start();
        toMainMenu();
        // A failed ASSERT in a helper returns from the helper only; the calling test is marked as
        // failed but goes on.
        ASSERT_TRUE(tap("TournamentButton"));
        ASSERT_EQ(current(), static_cast<int>(ScreenId::Screen5));
    }
    shell::TournamentScreen& screen() {
        return root().screens().pageAs<shell::TournamentScreen>(ScreenId::Screen5);
    }
    int button(int level) { return harness().frameOf("Tournament" + std::to_string(level) + "Button"); }
    int marker(int level) { return harness().frameOf("OkZumbel5Button" + std::to_string(level)); }
    // The levels whose marker shows frame 1.
    std::vector<int> lit() {
        // Collected in rising order, so a test can compare with a plain list and sees at once
        // whether two markers are lit together.
        std::vector<int> levels;
        for (int k = 1; k <= 9; ++k)
            if (marker(k) == 1)
                levels.push_back(k);
        return levels;
    }
    // Reads the store and not the settings in memory, so it shows what would survive a restart.
    int storedSelection() { return readData(kSettings)[2].get<int>(); }
    table::TwoPlayerTableScreen& table() {
        return root().screens().pageAs<table::TwoPlayerTableScreen>(ScreenId::Screen6);
    }
};

// One tap on a screen with the given progress and selection, and the state it must leave behind.
struct TapCase {
    const char* name;
    int finished, selected;
    const char* control; // a level button or a marker
    int selectedAfter;
    int refusing; // the level whose marker refuses, 0 for none
};

void PrintTo(const TapCase& c, std::ostream* os) {
    *os << c.name;
}

// A level can be chosen up to one beyond those won: with three won, 4 is selected and 5 refuses,
// leaving the selection at 2. Levels already won stay open for a replay. After all nine, the
// selection stands at 10, which has no button, and a tap on 1 replaces it. The two marker rows
// follow the same rule as the buttons they sit on.
const TapCase kTaps[] = {
    {"FirstRunTheOpenLevel", 0, 0, "Tournament1Button", 1, 0},
    {"FirstRunALockedLevel", 0, 0, "Tournament2Button", 0, 2},
    {"TheNextLevelIsOpen", 3, 2, "Tournament4Button", 4, 0},
    {"BeyondTheNextLevelRefuses", 3, 2, "Tournament5Button", 2, 5},
    {"AfterTheLastLevelAnyLevelReplaces", 9, 10, "Tournament1Button", 1, 0},
    {"AWonLevelForAReplay", 5, 6, "Tournament2Button", 2, 0},
    {"ATapOnAMarkerCountsForItsButton", 3, 1, "OkZumbel5Button3", 3, 0},
    {"ATapOnALockedMarker", 3, 1, "OkZumbel5Button7", 1, 7},
};

class TournamentTap : public ::testing::TestWithParam<TapCase> {};

// Each row checks the four effects of a tap together: the selection, the markers, the opponent's
// costume and the stored record.
TEST_P(TournamentTap, SelectsOrRefusesDressesAndWrites) {
    const TapCase& c = GetParam();
    TournamentApp app;
    // The table mode is 2 instead of the default 0, so the comparison of the whole record would
    // notice if a tap reset it.
    app.open(record(c.finished, c.selected, 2));
    const auto before = app.readData(kSettings);
    ASSERT_TRUE(app.tap(c.control));
    EXPECT_EQ(app.root().settings.SelectedTournamentLevelId, c.selectedAfter);
    // Selections 0 and 10 have no marker, so no level is lit for them.
    const std::vector<int> lit =
        c.selectedAfter >= 1 && c.selectedAfter <= 9 ? std::vector<int>{c.selectedAfter} : std::vector<int>{};
    EXPECT_EQ(app.lit(), lit);
    // Apart from the selected one, a marker shows 3 at rest and 4 while it refuses; a tap must not
    // touch the others.
    for (int k = 1; k <= 9; ++k) {
        if (k != c.selectedAfter) {
            EXPECT_EQ(app.marker(k), k == c.refusing ? 4 : 3) << "marker " << k;
        }
    }
    // After a refusal this is the costume of the old selection, since selectedAfter then equals
    // selected.
    EXPECT_EQ(app.figure()->lastPose, costume(c.selectedAfter));
    EXPECT_TRUE(app.figure()->BlockCap);
    // The whole record is written after every tap, a refused one too, and only the selection moved.
    auto expected = before;
    expected[2] = c.selectedAfter;
    EXPECT_EQ(app.readData(kSettings), expected);
    // The match keeps the level set on entering the screen; only the settings follow a tap.
    EXPECT_EQ(app.root().match.CurrentTournamentLevelId, c.selected) << "a tap leaves the strength level";
    if (c.refusing) {
        // The small margin puts the check just after the refusal has run out.
        app.advance(shell::TournamentScreen::kRefusalMs + 50);
        EXPECT_EQ(app.marker(c.refusing), 3) << "a refused marker rests as an unselected one";
    }
}

INSTANTIATE_TEST_SUITE_P(TournamentScreen, TournamentTap, ::testing::ValuesIn(kTaps),
                         [](const auto& p) { return std::string(p.param.name); });

// The handler is called directly, because no control on the screen passes such a number. 0 and 10
// lie just outside the valid 1 to 9. Unlike a refused level, these leave the store's bytes and the
// costume untouched.
TEST(TournamentScreen, ATapThatNamesNoLevelChangesNothing) {
    TournamentApp app;
    app.open(record(3, 2));
    const auto bytes = app.storeBytes(kSettings);
    const auto pose = app.figure()->lastPose;
    for (const int level : {0, -1, 10, 99})
        app.screen().ZumbelOpponentScreen5(level);
    EXPECT_EQ(app.root().settings.SelectedTournamentLevelId, 2);
    EXPECT_EQ(app.lit(), std::vector<int>{2});
    EXPECT_EQ(app.figure()->lastPose, pose);
    EXPECT_EQ(app.storeBytes(kSettings), bytes);
}

// The second tap comes at 400 ms. At 800 ms the first refusal's own rest is already past due, yet
// the marker must still show 4; at 1100 ms, 700 after the second tap, it must be back at 3. An old
// timer left running would fail the middle check.
TEST(TournamentScreen, ARefusalTappedAgainRestartsAndStillRests) {
    TournamentApp app;
    app.open(record(0, 0));
    ASSERT_TRUE(app.tap("Tournament3Button"));
    app.advance(400);
    ASSERT_TRUE(app.tap("Tournament3Button"));
    EXPECT_EQ(app.marker(3), 4);
    app.advance(400);
    EXPECT_EQ(app.marker(3), 4) << "the first refusal's rest does not cut the second short";
    app.advance(300);
    EXPECT_EQ(app.marker(3), 3);
}

struct EntryCase {
    const char* name;
    int finished, selected;
    // Frame per level, level 1 first: 3 for a won level, 2 for the next one to play, 1 for one
    // still locked.
    std::array<int, 9> buttons;
    // Frame 1 until all nine levels are won, then 2.
    int allFinished;
};

// A new app is built for each row, so nothing drawn for one progress can pass for the next.
TEST(TournamentScreen, EnteringDrawsTheProgressAndDressesTheOpponent) {
    const EntryCase cases[] = {
        {"first run", 0, 0, {2, 1, 1, 1, 1, 1, 1, 1, 1}, 1},
        {"three won", 3, 2, {3, 3, 3, 2, 1, 1, 1, 1, 1}, 1},
        {"eight won", 8, 9, {3, 3, 3, 3, 3, 3, 3, 3, 2}, 1},
        {"all won", 9, 10, {3, 3, 3, 3, 3, 3, 3, 3, 3}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TournamentApp app;
        app.open(record(c.finished, c.selected));
        for (int k = 1; k <= 9; ++k)
            EXPECT_EQ(app.button(k), c.buttons[static_cast<std::size_t>(k - 1)]) << "level " << k;
        EXPECT_EQ(app.harness().frameOf("AllTournamentsFinished"), c.allFinished);
        const std::vector<int> lit =
            c.selected >= 1 && c.selected <= 9 ? std::vector<int>{c.selected} : std::vector<int>{};
        EXPECT_EQ(app.lit(), lit);
        // Entering copies the selection into the match, the value that later taps leave alone.
        EXPECT_EQ(app.root().match.CurrentTournamentLevelId, c.selected);
        EXPECT_EQ(app.figure()->lastPose, costume(c.selected));
        EXPECT_TRUE(app.figure()->BlockCap);
        EXPECT_EQ(app.figure()->scaleX(), 1.0);
        EXPECT_EQ(app.figure()->x(), 50);
        EXPECT_EQ(app.figure()->y(), 50);
        // Counted here so that the tests that leave the screen can require 0: a handler that
        // stayed attached would fire twice after the next entry.
        EXPECT_EQ(app.screen().attachedHandlers(), 12u);
        // Each marker is a child of its level's button, which is why a tap on the marker can count
        // for the button.
        for (int k = 1; k <= 9; ++k) {
            auto* marker = app.harness().find("OkZumbel5Button" + std::to_string(k));
            EXPECT_EQ(marker->parent(), app.harness().find("Tournament" + std::to_string(k) + "Button"));
        }
    }
}

// The cap is released by the main menu and not by this screen, so a way out to another screen
// keeps the costume, as the help test shows.
TEST(TournamentScreen, BackLeavesForTheMenuWhichLiftsTheCostume) {
    TournamentApp app;
    app.open(record(2, 1));
    ASSERT_TRUE(app.tap("Back5Button"));
    EXPECT_EQ(app.current(), static_cast<int>(ScreenId::Screen2));
    EXPECT_EQ(app.screen().attachedHandlers(), 0u);
    EXPECT_FALSE(app.figure()->BlockCap);
}

TEST(TournamentScreen, HelpLeadsToTheHelpScreen) {
    TournamentApp app;
    app.open(record(2, 1));
    ASSERT_TRUE(app.tap("HelpButton5"));
    EXPECT_EQ(app.current(), static_cast<int>(ScreenId::Screen10));
    EXPECT_EQ(app.screen().attachedHandlers(), 0u);
    EXPECT_TRUE(app.figure()->BlockCap) << "only the main menu lifts the costume";
}

struct StartCase {
    int selected;
    // The frame of the opponent's picture at the table: 8 for level 4 and 14 for level 10, while
    // an unselected 0 shows 5.
    int opponentFrame;
};

TEST(TournamentScreen, StartPlaysAtTheSelectedLevelAgainstTheDressedOpponent) {
    for (const auto c : {StartCase{0, 5}, StartCase{10, 14}, StartCase{4, 8}}) {
        SCOPED_TRACE(c.selected);
        TournamentApp app;
        // Filled with values of an unfinished match, so the reset that Start makes in this store
        // can be seen.
        app.writeData("SharedVorlikContinueData", nlohmann::json::array({2, 8, false, 301, 40, 30, 1}));
        // Selection 10 only occurs with all nine levels won, so that row gets 9 and the others 4.
        // The table mode starts at 2 and must be 0 after Start.
        app.open(record(c.selected == 10 ? 9 : 4, c.selected, 2));
        // Taken after opening the screen, so only a write made by Start itself would differ. The
        // mode change is therefore in memory only.
        const auto settings = app.storeBytes(kSettings);
        ASSERT_TRUE(app.tap("Start5Button"));
        ASSERT_EQ(app.current(), static_cast<int>(ScreenId::Screen6));
        const auto& m = app.root().match;
        EXPECT_TRUE(m.IsTournament && m.IsNewMatch);
        EXPECT_FALSE(m.IsContinue || m.IsTraining);
        EXPECT_EQ(m.CurrentTournamentLevelId, c.selected);
        EXPECT_EQ(m.NumberOfPlayers, 2);
        EXPECT_EQ(app.root().settings.PlayersModeId, 0);
        EXPECT_EQ(app.storeBytes(kSettings), settings) << "Start writes no settings record";
        EXPECT_EQ(app.readData("SharedVorlikContinueData"),
                  nlohmann::json::array({1, 4, false, 101, 0, 0, 0}));
        EXPECT_EQ(app.figure()->lastPose, costume(c.selected));
        EXPECT_TRUE(app.figure()->BlockCap);
        EXPECT_EQ(app.harness().frameOf("ZumbelOpponents"), c.opponentFrame);
        EXPECT_EQ(app.screen().attachedHandlers(), 0u);
        EXPECT_FALSE(app.shown(ScreenId::Screen5));
    }
}

// The whole road: a locked level refuses, level 1 is played against the dressed opponent, and after the
// win the screen shows level 1 won and level 2 selected, still in costume until the main menu.
TEST(TournamentScreen, ALockedLevelRefusesThenAWinAtLevelOneSelectsLevelTwo) {
    // Starts from an empty progress, so level 2 is locked at first and the win alone can open it.
    TournamentApp app;
    app.open(record(0, 0));
    ASSERT_TRUE(app.tap("Tournament2Button"));
    EXPECT_EQ(app.marker(2), 4);
    EXPECT_EQ(app.root().settings.SelectedTournamentLevelId, 0);
    ASSERT_TRUE(app.tap("Tournament1Button"));
    EXPECT_EQ(app.storedSelection(), 1);
    ASSERT_TRUE(app.tap("Start5Button"));
    app.advance(1000);
    ASSERT_TRUE(app.tap("StartAnimation"));
    app.advance(8000);
    EXPECT_TRUE(app.figure()->BlockCap);
    // Declares the player the winner without playing the match; the return to the tournament
    // screen and the new progress still run through the real result tap.
    app.table().matchEnd().WinnerInThisMatch(0);
    ASSERT_TRUE(app.tap("Screen6Result"));
    app.advance(2500);
    ASSERT_EQ(app.current(), static_cast<int>(ScreenId::Screen5));
    // Button 1 goes to the won frame and button 2 to the open one. The selection has moved on to 2
    // by itself and is already stored.
    EXPECT_EQ(app.button(1), 3);
    EXPECT_EQ(app.button(2), 2);
    EXPECT_EQ(app.lit(), std::vector<int>{2});
    EXPECT_EQ(app.storedSelection(), 2);
    EXPECT_EQ(app.figure()->lastPose, costume(2));
    EXPECT_TRUE(app.figure()->BlockCap);
    ASSERT_TRUE(app.tap("Back5Button"));
    EXPECT_FALSE(app.figure()->BlockCap);
}

// Each step is checked one millisecond early and then on time. The first comes after 2000 ms and
// the others every 4000, so Recreation first plays at 14000 ms and from then on moves between x
// -100 and 200.
TEST(TournamentScreen, SceneRunsItsStepsThenAlternatesForAsLongAsTheScreenShows) {
    TournamentApp app;
    app.open(record(1, 1));
    auto* f = app.figure();
    struct Step {
        double after;
        const char* label;
        double x, y;
    };
    const Step steps[] = {
        {2000, "Nok_nok", 50, 50},      {4000, "Select_level", 50, 50}, {4000, "Click_here_right", 250, 135},
        {4000, "Recreation", -100, 50}, {4000, "Recreation", 200, 50},  {4000, "Recreation", -100, 50},
        {4000, "Recreation", 200, 50},  {4000, "Recreation", -100, 50}};
    for (const auto& s : steps) {
        // Compares the number of animations, since two Recreation steps in a row have the same
        // label and could not be told apart by it.
        const std::size_t before = f->animations.size();
        app.advance(s.after - 1);
        EXPECT_EQ(f->animations.size(), before) << "too early: " << s.label;
        app.advance(1);
        EXPECT_EQ(app.lastLabel(), s.label);
        EXPECT_EQ(f->x(), s.x);
        EXPECT_EQ(f->y(), s.y);
    }
    // The listed steps end at x -100, so the next must be at 200. A scene restarted by the tap
    // would stand at 50 after these 4000 ms.
    ASSERT_TRUE(app.tap("Tournament1Button")) << "a level tap keeps the scene going";
    app.advance(4000);
    EXPECT_EQ(f->x(), 200);
    ASSERT_TRUE(app.tap("Back5Button"));
    // Counted after leaving; the 40000 ms that follow would hold ten more steps if the loop were
    // still running.
    const auto said = app.played("Recreation");
    app.advance(40000);
    EXPECT_EQ(app.played("Recreation"), said);
}

// Leaves 100 ms before the first step is due, then waits long enough for the whole scene to have
// run.
TEST(TournamentScreen, LeavingWithinTwoSecondsPlaysNothing) {
    TournamentApp app;
    app.open(record(1, 1));
    app.advance(1900);
    ASSERT_TRUE(app.tap("Back5Button"));
    app.advance(40000);
    EXPECT_EQ(app.played("Nok_nok"), 0u);
    EXPECT_EQ(app.played("Recreation"), 0u);
}

// The inner block destroys the first app, with its renderer, before the second one is built.
TEST(TournamentScreen, Screenshots) {
    const char* dir = std::getenv("VORLIK_MENU_SHOTS");
    {
        TournamentApp app(true);
        app.open(record(4, 3));
        // With four levels won, level 7 is locked, so the first picture, taken 120 ms later, shows
        // a refusing marker.
        ASSERT_TRUE(app.tap("Tournament7Button"));
        app.advance(120);
        EXPECT_GT(app.harness().capture()->width(), 0);
        if (dir) {
            EXPECT_TRUE(app.harness().screenshot(std::string(dir) + "/tournament-en.png"));
        }
    }
    TournamentApp app(true);
    app.open(record(9, 10));
    app.advance(100);
    EXPECT_GT(app.harness().capture()->width(), 0);
    if (dir) {
        EXPECT_TRUE(app.harness().screenshot(std::string(dir) + "/tournament-all-won.png"));
    }
}

} // namespace
