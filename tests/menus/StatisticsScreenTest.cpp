// The statistics screen as a player opens it from the main menu: every field a bare whole number cut from
// the counters, the medal for the rank, no store touched, and the mascot's one remark.
#include "MenuApp.h"

#include "shell/StatisticsMath.h"
#include "table/MatchEnd.h"
#include "table/TwoPlayerTableScreen.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <string>

using shell::ScreenId;
using shell::StatisticsMath;

namespace {

// A settings record with these statistics: tournament, easy, normal and hard won and lost, levels won
// and rank; the settings in between at their defaults.
nlohmann::json record(int tw, int tl, int finished, int ew, int el, int nw, int nl, int hw, int hl,
                      int rank) {
    // The order is the stored record's own: slot 0 holds tournament wins, slot 3 the levels won,
    // slots 11 to 16 the easy, normal and hard pairs, and slot 17 the rank. Moving one value
    // shifts each counter after it, so a new slot has to be added here in its exact place.
    return nlohmann::json::array(
        {tw, tl, 0, finished, 0, 0, 1, 1, 2, 101, 1, ew, el, nw, nl, hw, hl, rank, 0});
}

// One row of the parameterised test: the record written before start-up and what the screen must
// then show.
struct Case {
    const char* name;
    nlohmann::json settings;
    std::map<std::string, std::string> fields; // field name -> text; fields not named are not checked
    // Expected both as the frame of the medal field and as the computed medal number.
    int medal;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in a failure
// instead of the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// Each row pins one rule. Two won of three is 66.67 and shows 66. With 9 to 1 in the tournament
// and 1 to 3 on easy the total is 1 of 4, so 25; counting the tournament in would give 10 of 14,
// so 71. The last row adds the difficulties to 3 won of 8, 37.5 shown as 37, and its nine levels
// read 100 although eight read 80. The ranks 49, 50, 149 and 150 sit on both sides of a medal's
// limit.
const Case kCases[] = {
    {"NothingPlayed",
     record(0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
     {{"EasyGamesWonField", "0"},
      {"EasyGamesLostField", "0"},
      {"EasyGamesPercentageField", "0"},
      {"NormalGamesPercentageField", "0"},
      {"HardGamesPercentageField", "0"},
      {"TournamentGamesPercentageField", "0"},
      {"TotalGamesPercentageField", "0"},
      {"CompletedGamesPercentageField", "0"},
      {"RankField", "0"}},
     1},
    {"TwoOfThreeIsCutNotRounded",
     record(0, 0, 0, 2, 1, 0, 0, 0, 0, 49),
     {{"EasyGamesWonField", "2"},
      {"EasyGamesLostField", "1"},
      {"EasyGamesPercentageField", "66"},
      {"TotalGamesPercentageField", "66"},
      {"RankField", "49"}},
     1},
    {"OneWonNoneLost",
     record(0, 0, 1, 0, 0, 1, 0, 0, 0, 50),
     {{"NormalGamesWonField", "1"},
      {"NormalGamesLostField", "0"},
      {"NormalGamesPercentageField", "100"},
      {"TotalGamesPercentageField", "100"},
      {"CompletedGamesPercentageField", "10"}},
     2},
    {"TwentyNineOfFiftyIsFiftyEight",
     record(0, 0, 0, 0, 0, 0, 0, 29, 21, 149),
     {{"HardGamesWonField", "29"},
      {"HardGamesLostField", "21"},
      {"HardGamesPercentageField", "58"},
      {"TotalGamesPercentageField", "58"}},
     3},
    {"TheTournamentStaysOutOfTheTotal",
     record(9, 1, 8, 1, 3, 0, 0, 0, 0, 150),
     {{"TournamentGamesWonField", "9"},
      {"TournamentGamesLostField", "1"},
      {"TournamentGamesPercentageField", "90"},
      {"EasyGamesPercentageField", "25"},
      {"TotalGamesPercentageField", "25"},
      {"CompletedGamesPercentageField", "80"}},
     4},
    {"TotalOverTheThreeDifficulties",
     record(0, 5, 9, 1, 1, 2, 0, 0, 4, 10000),
     {{"TotalGamesPercentageField", "37"},
      {"TournamentGamesPercentageField", "0"},
      {"CompletedGamesPercentageField", "100"},
      {"RankField", "10000"}},
     4},
};

class StatisticsScreenShows : public ::testing::TestWithParam<Case> {};

// The record is written before start(), so the counters shown come from start-up reading the store
// and not from values set in memory.
TEST_P(StatisticsScreenShows, TheCountersAndWritesNothing) {
    const Case& c = GetParam();
    MenuApp app;
    app.writeData("SharedVorlikData", c.settings);
    app.start();
    app.toMainMenu();
    // Reads the raw bytes of five stores, so that even a rewrite that changes only the form of a
    // record would make the comparison at the end fail.
    const auto bytes = [&app] {
        std::map<std::string, std::string> all;
        for (const char* s : {"SharedVorlikData", "SharedVorlikContinueData", "SharedZumbelData",
                              "SharedLanguageData", "SharedPlayerData"})
            all[s] = app.storeBytes(s);
        return all;
    };
    // Taken only after the main menu is reached, so that whatever start-up writes is not blamed on
    // the statistics screen.
    const auto before = bytes();
    ASSERT_TRUE(app.tap("StatisticsButton"));
    // Asserted, not expected: on another screen the field checks below would only add misleading
    // failures.
    ASSERT_EQ(app.current(), static_cast<int>(ScreenId::Screen3));
    for (const auto& [name, text] : c.fields)
        EXPECT_EQ(app.harness().textOf(name), text) << name;
    EXPECT_EQ(app.harness().frameOf("MedalField"), c.medal);
    EXPECT_EQ(app.root().statistics.MedalNumber, c.medal);
    // Long enough for the mascot's remark, due after two seconds, to have played, so the
    // comparison covers that as well as entering and leaving.
    app.advance(5000);
    ASSERT_TRUE(app.tap("BackButton3"));
    EXPECT_EQ(app.current(), static_cast<int>(ScreenId::Screen2));
    EXPECT_EQ(bytes(), before) << "the statistics screen stores nothing";
}

// The row names become part of the test names, so they must be unique and made of letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(StatisticsScreen, StatisticsScreenShows, ::testing::ValuesIn(kCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(StatisticsScreen, PercentagesAreCutInWholeNumbers) {
    // The counts are long long because the last row's sum, 4294967294, does not fit a 32-bit int.
    // That row still has to give 50.
    struct P {
        long long won, lost;
        int percent;
    };
    // The last three are among the totals where a division by the total first would read one less.
    const P cases[] = {{0, 0, 0},    {2, 1, 66},   {1, 0, 100},   {0, 7, 0},
                       {29, 21, 58}, {57, 43, 57}, {58, 142, 29}, {2147483647LL, 2147483647LL, 50}};
    for (const auto& p : cases)
        EXPECT_EQ(StatisticsMath::Percentage(p.won, p.lost), p.percent) << p.won << "/" << p.lost;
}

// The pairs stand on each side of the limits at 50, 100 and 150, and a negative rank still earns
// the first medal. Completion runs at ten per level up to 80 for eight, jumps to 100 at nine,
// stays there for 12 and never falls below 0.
TEST(StatisticsScreen, MedalsAndCompletion) {
    const std::pair<int, int> medals[] = {{0, 1},   {49, 1},  {50, 2},    {99, 2}, {100, 3},
                                          {149, 3}, {150, 4}, {10000, 4}, {-5, 1}};
    for (const auto& [rank, medal] : medals)
        EXPECT_EQ(StatisticsMath::Medal(rank), medal) << rank;
    const std::pair<int, int> completed[] = {{0, 0}, {1, 10}, {8, 80}, {9, 100}, {12, 100}, {-1, 0}};
    for (const auto& [levels, shown] : completed)
        EXPECT_EQ(StatisticsMath::Completed(levels), shown) << levels;
}

// Start-up is run by hand on an app that was only created, to show that the numbers and texts are
// ready before the screen has ever been entered. Easy 3 to 1 gives 75, the tournament 1 to 1 gives
// 50, and the total stays 75 because the tournament is left out; with it, 4 of 6 would read 66.
TEST(StatisticsScreen, StartUpComputesTheDisplayWithoutAScene) {
    MenuApp app;
    app.writeData("SharedVorlikData", record(1, 1, 2, 3, 1, 0, 0, 0, 0, 120));
    app.createOnly();
    app.root().RunStartUp();
    const auto& shown = app.root().statistics;
    EXPECT_EQ(shown.EasyGamesPercentageNumber, 75);
    EXPECT_EQ(shown.TournamentGamesPercentageNumber, 50);
    EXPECT_EQ(shown.TotalGamesPercentageNumber, 75);
    EXPECT_EQ(shown.MedalNumber, 3);
    // The text field is filled as well, although its screen is not shown: two levels won read 20.
    EXPECT_EQ(app.harness().textOf("CompletedGamesPercentageField"), "20");
    EXPECT_FALSE(app.shown(ScreenId::Screen3));
    // Five times the remark's delay, so a timer started by mistake during start-up would have
    // shown itself.
    app.advance(10000);
    EXPECT_EQ(app.played("Look_at_the_scorung_sistem"), 0u) << "the construction pass starts no scene";
}

// The move to 120, 180 is checked before any time has passed. The remark is then checked one
// millisecond before its time and exactly on it, so a change of the delay in either direction
// fails.
TEST(StatisticsScreen, TheMascotGlidesAtOnceAndRemarksAfterTwoSeconds) {
    MenuApp app;
    app.start();
    app.toMainMenu();
    ASSERT_TRUE(app.tap("StatisticsButton"));
    auto* f = app.figure();
    EXPECT_EQ(f->x(), 120);
    EXPECT_EQ(f->y(), 180);
    app.advance(1999);
    EXPECT_EQ(app.played("Look_at_the_scorung_sistem"), 0u);
    app.advance(1);
    EXPECT_EQ(app.played("Look_at_the_scorung_sistem"), 1u);
    app.advance(30000);
    EXPECT_EQ(app.played("Look_at_the_scorung_sistem"), 1u) << "one remark only";
}

// The first entry's timer would fall due 500 ms after the return. The count of 0 at 1999 ms proves
// that leaving cancelled it, and the count of 1 a millisecond later proves that the second entry
// started its own.
TEST(StatisticsScreen, LeavingWithinTwoSecondsPlaysNothing) {
    MenuApp app;
    app.start();
    app.toMainMenu();
    ASSERT_TRUE(app.tap("StatisticsButton"));
    app.advance(1500);
    ASSERT_TRUE(app.tap("BackButton3"));
    ASSERT_TRUE(app.tap("StatisticsButton")) << "and back again: only the new entry's remark may come";
    app.advance(1999);
    EXPECT_EQ(app.played("Look_at_the_scorung_sistem"), 0u);
    app.advance(1);
    EXPECT_EQ(app.played("Look_at_the_scorung_sistem"), 1u);
    // Leaving after the remark must not bring another one, however long the menu then stays open.
    ASSERT_TRUE(app.tap("BackButton3"));
    app.advance(30000);
    EXPECT_EQ(app.played("Look_at_the_scorung_sistem"), 1u);
}

// An easy match won from the main menu shows one win, no loss, 100 and the first medal.
TEST(StatisticsScreen, AfterWinningAnEasyMatch) {
    MenuApp app;
    // Written out in the layout of record(), because slot 7 must be 0 here and the helper fixes it
    // at 1.
    app.writeData("SharedVorlikData",
                  nlohmann::json::array({0, 0, 0, 0, 0, 0, 1, 0, 2, 101, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
    app.start();
    app.toMainMenu();
    ASSERT_TRUE(app.tap("NewGameButton"));
    ASSERT_EQ(app.current(), static_cast<int>(ScreenId::Screen6));
    app.advance(1000);
    ASSERT_TRUE(app.tap("StartAnimation"));
    // Lets the table's opening run out before a winner is declared.
    app.advance(8000);
    auto& table = app.root().screens().pageAs<table::TwoPlayerTableScreen>(ScreenId::Screen6);
    // Ends the match directly instead of playing it out. Winner 0 is the player's side: the checks
    // below expect a win counted, not a loss.
    table.matchEnd().WinnerInThisMatch(0);
    ASSERT_TRUE(app.tap("Screen6Result"));
    // The result needs this time after the tap before the main menu is back.
    app.advance(2500);
    ASSERT_EQ(app.current(), static_cast<int>(ScreenId::Screen2));
    ASSERT_TRUE(app.tap("StatisticsButton"));
    EXPECT_EQ(app.harness().textOf("EasyGamesWonField"), "1");
    EXPECT_EQ(app.harness().textOf("EasyGamesLostField"), "0");
    EXPECT_EQ(app.harness().textOf("EasyGamesPercentageField"), "100");
    EXPECT_EQ(app.harness().textOf("TotalGamesPercentageField"), "100");
    // The medal is worked out from the rank in memory, so the test does not depend on how many
    // points an easy win brings, only on there being some.
    EXPECT_EQ(app.harness().frameOf("MedalField"), StatisticsMath::Medal(app.root().settings.RankNumber));
    EXPECT_GT(app.root().settings.RankNumber, 0);
}

// Without the environment variable the test still runs and checks that a picture can be captured;
// the files are written only when a folder is given.
TEST(StatisticsScreen, Screenshot) {
    MenuApp app(true);
    app.writeData("SharedVorlikData", record(3, 2, 4, 12, 5, 29, 21, 2, 1, 137));
    app.start();
    app.toMainMenu();
    ASSERT_TRUE(app.tap("StatisticsButton"));
    app.advance(100);
    EXPECT_GT(app.harness().capture()->width(), 0);
    const char* dir = std::getenv("VORLIK_MENU_SHOTS");
    if (dir) {
        EXPECT_TRUE(app.harness().screenshot(std::string(dir) + "/statistics-en.png"));
    }
    // The language button is on the main menu, so the screen has to be left and entered again.
    // Backdrop and back button must then both show frame 2, the second language's picture.
    ASSERT_TRUE(app.tap("BackButton3"));
    ASSERT_TRUE(app.tap("ButtonLanguage"));
    ASSERT_TRUE(app.tap("StatisticsButton"));
    app.advance(100);
    EXPECT_EQ(app.harness().frameOf("Screen3Backdrop"), 2);
    EXPECT_EQ(app.harness().frameOf("BackButton3"), 2);
    if (dir) {
        EXPECT_TRUE(app.harness().screenshot(std::string(dir) + "/statistics-sr.png"));
    }
}

} // namespace
