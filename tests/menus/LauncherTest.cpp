// The main menu's launchers, as a player taps them: the match settings each one fills, what it writes to
// the stores and which screen it enters.
#include "MenuApp.h"

#include <functional>
#include <gtest/gtest.h>

using shell::ScreenId;

namespace {

// A settings record with a difficulty and a table mode, the rest at plain values.
nlohmann::json record(int difficulty, int playersMode) {
    // Positions count from 0: difficulty is at 7, the background at 8 and the table mode at 18,
    // the last of 19. A case that expects a changed background therefore edits element 8.
    return nlohmann::json::array(
        {0, 0, 3, 2, 0, 0, 1, difficulty, 2, 101, 1, 0, 0, 0, 0, 0, 0, 0, playersMode});
}
// In order: difficulty, tournament level, whether it is a tournament match, points to play for,
// the two sides' points, and the first player. Here that is difficulty 2, level 8, no tournament,
// 301 points, a score of 40 to 30, and player 1 first.
const nlohmann::json kSaved = nlohmann::json::array({2, 8, false, 301, 40, 30, 1});
// What the store holds after New Game resets it or Continue repairs it: difficulty 1, level 4, 101
// points and no score.
const nlohmann::json kSavedDefaults = nlohmann::json::array({1, 4, false, 101, 0, 0, 0});

struct Case {
    const char* name;
    nlohmann::json settings;
    nlohmann::json saved; // null: a store spoilt after start-up
    const char* button;
    double pickDraw; // the draw that picks the remark
    // Runs after the tap; before holds all the stores as they were just ahead of it.
    std::function<void(MenuApp&, const nlohmann::json& before)> check;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// Compares the settings store alone, for launchers that may rewrite the saved match but must leave
// the settings as they were.
void expectNoSettingsWrite(MenuApp& app, const nlohmann::json& before) {
    EXPECT_EQ(app.readData("SharedVorlikData"), before["SharedVorlikData"]);
}

// In the training and New Game cases the level is four times the difficulty: 0 gives 0, 1 gives 4
// and 2 gives 8. The Continue cases take it from the saved match instead.
const Case kCases[] = {
    {"TrainingHardFourPlayers", record(2, 1), kSaved, "TrainingButton", 0.99,
     [](MenuApp& app, const nlohmann::json& before) {
         const auto& m = app.root().match;
         EXPECT_TRUE(m.IsTraining && m.IsNewMatch);
         EXPECT_FALSE(m.IsContinue || m.IsTournament);
         EXPECT_EQ(m.CurrentTournamentLevelId, 8);
         // Table mode 1 is kept in the settings, yet training is played by two, on Screen6.
         EXPECT_EQ(m.NumberOfPlayers, 2);
         EXPECT_EQ(app.root().settings.PlayersModeId, 1) << "training keeps the table mode";
         // The background was changed in memory before the tap, so a write of the settings would
         // show up here as a 5 in place of the 2.
         EXPECT_EQ(app.allStores(), before) << "training writes nothing";
         EXPECT_EQ(app.current(), static_cast<int>(ScreenId::Screen6));
         EXPECT_EQ(app.played("Mmm_ok"), 1u);
     }},
    {"NewGameEasyTwoPlayers", record(0, 0), kSaved, "NewGameButton", 0.5,
     [](MenuApp& app, const nlohmann::json&) {
         const auto& m = app.root().match;
         EXPECT_TRUE(m.IsNewMatch);
         EXPECT_FALSE(m.IsTraining || m.IsContinue || m.IsTournament);
         EXPECT_EQ(m.CurrentTournamentLevelId, 0);
         EXPECT_EQ(m.NumberOfPlayers, 2);
         EXPECT_EQ(app.readData("SharedVorlikContinueData"), kSavedDefaults) << "the saved match is reset";
         auto written = record(0, 0);
         written[8] = 5; // the background changed in memory reaches the store with the whole write
         EXPECT_EQ(app.readData("SharedVorlikData"), written);
         EXPECT_EQ(app.current(), static_cast<int>(ScreenId::Screen6));
         EXPECT_EQ(app.played("U_la_la"), 1u);
     }},
    {"NewGamePairsEntersTheFourPlayerTable", record(1, 2), kSaved, "NewGameButton", 0.0,
     [](MenuApp& app, const nlohmann::json&) {
         const auto& m = app.root().match;
         // Table mode 2 is what makes four players, and four players lead to Screen7 instead of
         // Screen6.
         EXPECT_EQ(m.NumberOfPlayers, 4);
         EXPECT_EQ(m.CurrentTournamentLevelId, 4);
         EXPECT_FALSE(m.IsTraining || m.IsContinue || m.IsTournament);
         EXPECT_EQ(app.readData("SharedVorlikContinueData"), kSavedDefaults);
         EXPECT_EQ(app.current(), static_cast<int>(ScreenId::Screen7));
         EXPECT_EQ(app.played("Yes_sir"), 1u);
     }},
    {"ContinueRestoresTheSavedMatch", record(0, 2), kSaved, "ContinueButton", 0.0,
     [](MenuApp& app, const nlohmann::json& before) {
         const auto& m = app.root().match;
         const auto& s = app.root().settings;
         EXPECT_TRUE(m.IsContinue && m.IsNewMatch);
         EXPECT_FALSE(m.IsTraining || m.IsTournament);
         EXPECT_EQ(m.CurrentTournamentLevelId, 8);
         EXPECT_EQ(m.NumberOfPlayers, 2);
         // The settings record says difficulty 0 and mode 2; the saved match overrides the
         // difficulty with its own 2.
         EXPECT_EQ(s.DifficultyId, 2);
         EXPECT_EQ(s.TotalMachPoints, 301);
         // The mode falls back to 0 in memory, in step with the two players and Screen6, while the
         // stored settings keep their 2.
         EXPECT_EQ(s.PlayersModeId, 0);
         EXPECT_EQ(app.root().table.MatchPoints[0], 40);
         EXPECT_EQ(app.root().table.MatchPoints[1], 30);
         EXPECT_EQ(app.root().table.FirstPlayer, 1);
         EXPECT_EQ(app.allStores(), before) << "Continue writes nothing";
         EXPECT_EQ(app.current(), static_cast<int>(ScreenId::Screen6));
         EXPECT_EQ(app.lastLabel(), "Continue");
     }},
    {"ContinueWithoutASavedMatchStartsFromTheDefaults", record(2, 0), nullptr, "ContinueButton", 0.0,
     [](MenuApp& app, const nlohmann::json& before) {
         const auto& m = app.root().match;
         EXPECT_TRUE(m.IsContinue && m.IsNewMatch);
         EXPECT_FALSE(m.IsTournament);
         // Level 4 and difficulty 1 come from the defaults; the settings record's difficulty of 2
         // is not used.
         EXPECT_EQ(m.CurrentTournamentLevelId, 4);
         EXPECT_EQ(app.root().settings.DifficultyId, 1);
         EXPECT_EQ(app.root().settings.TotalMachPoints, 101);
         EXPECT_EQ(app.root().table.MatchPoints[0], 0);
         EXPECT_EQ(app.root().table.MatchPoints[1], 0);
         EXPECT_EQ(app.root().table.FirstPlayer, 0);
         // The spoilt array has been replaced in the store as well, so the next Continue reads a
         // whole record.
         EXPECT_EQ(app.readData("SharedVorlikContinueData"), kSavedDefaults);
         expectNoSettingsWrite(app, before);
         EXPECT_EQ(app.current(), static_cast<int>(ScreenId::Screen6));
     }},
    {"ContinueATournamentMatch", record(0, 0), nlohmann::json::array({1, 5, true, 101, 12, 20, 0}),
     "ContinueButton", 0.0,
     [](MenuApp& app, const nlohmann::json& before) {
         EXPECT_TRUE(app.root().match.IsTournament);
         // Level 5 is no multiple of four, so it can only have come from the saved match and not
         // from a difficulty.
         EXPECT_EQ(app.root().match.CurrentTournamentLevelId, 5);
         EXPECT_EQ(app.root().table.MatchPoints[1], 20);
         expectNoSettingsWrite(app, before);
     }},
    {"TournamentEntersTheLevelChoice", record(1, 1), kSaved, "TournamentButton", 0.6,
     [](MenuApp& app, const nlohmann::json& before) {
         const auto& m = app.root().match;
         // Only the training flag is cleared here; the other two keep the true they were given
         // before the tap.
         EXPECT_FALSE(m.IsTraining);
         EXPECT_TRUE(m.IsTournament && m.IsContinue) << "left as they were";
         EXPECT_TRUE(app.root().pcFigure()->BlockCap);
         EXPECT_EQ(app.allStores(), before);
         EXPECT_EQ(app.current(), static_cast<int>(ScreenId::Screen5));
         EXPECT_EQ(app.played("Exellent"), 1u);
     }},
};

class Launcher : public ::testing::TestWithParam<Case> {};

TEST_P(Launcher, FillsTheMatchSettingsWritesAndEnters) {
    // The order matters: stores are filled before start-up, match flags and the background are
    // changed on the main menu, then the snapshot is taken, and the tap comes last.
    const Case& c = GetParam();
    MenuApp app;
    app.writeData("SharedVorlikData", c.settings);
    if (!c.saved.is_null())
        app.writeData("SharedVorlikContinueData", c.saved);
    app.start();
    app.toMainMenu();
    // A saved match spoilt while the app runs: Continue reads the store afresh and repairs it.
    if (c.saved.is_null())
        app.writeData("SharedVorlikContinueData", nlohmann::json::array({"bad", 3}));
    ASSERT_EQ(app.current(), static_cast<int>(ScreenId::Screen2));
    // Earlier match settings, to see which ones a launcher leaves alone.
    auto& m = app.root().match;
    // All three flags start as true, so a false after the tap shows that the launcher cleared it.
    m.IsTournament = true;
    m.IsContinue = true;
    m.IsTraining = true;
    app.root().settings.BackgroundId = 5; // changed in memory only
    // Taken after a saved match has been spoilt, so in that case it holds the bad array too, and
    // the check compares the settings store alone.
    const auto before = app.allStores();
    // Queued right before the tap, so that remarks on the way to the main menu cannot use up the
    // draw meant for the launcher's own.
    app.random().push(c.pickDraw);
    ASSERT_TRUE(app.tap(c.button));
    c.check(app, before);
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Menu, Launcher, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& p) { return std::string(p.param.name); });

// The tournament launcher sets BlockCap on the figure and going back must clear it, or the block
// would last on the main menu.
TEST(Launchers, TournamentThenBackReleasesTheCostume) {
    MenuApp app;
    app.start();
    app.toMainMenu();
    ASSERT_TRUE(app.tap("TournamentButton"));
    ASSERT_TRUE(app.root().pcFigure()->BlockCap);
    ASSERT_TRUE(app.tap("Back5Button"));
    EXPECT_EQ(app.current(), static_cast<int>(ScreenId::Screen2));
    EXPECT_FALSE(app.root().pcFigure()->BlockCap);
}

} // namespace
