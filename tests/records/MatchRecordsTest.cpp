/*
 * Runs table::MatchRecords against an app with its own store and checks the two records that end
 * up there, the settings list and the saved match. Tests fill the in-memory root, call MatchEnded,
 * Exited, Saved or Continue, and then compare the stored JSON or the root's fields with values
 * worked out by hand. recordBefore gives both the starting settings and the base of the expected
 * ones, so a case names just the entries that move. Store snapshots are taken before applySetup,
 * so a comparison with them covers the setup as well as the call under test.
 */
#include "table/MatchRecords.h"
#include "RecordsApp.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace {

constexpr const char* kSettings = "SharedVorlikData";
constexpr const char* kSaved = "SharedVorlikContinueData";

// ExitRunning calls Exited(true) on an undecided match, while ExitAfterWin calls MatchEnded(0) and
// then Exited(false), so the flag tells whether leaving still has to count as a loss.
enum class Ending { Won, Lost, ExitRunning, ExitAfterWin };

// Cases fill this by position, so field order matters: {false, 1, 4, 0, 0, 20, true} is a training
// match at difficulty 1, level 4, rank 20. A row that stops at the rank keeps the defaults of no
// training and two players.
struct MatchSetup {
    bool tournament = false;
    int difficulty = 1;
    int level = 4;
    int finished = 0;
    int selected = 0;
    int rank = 20;
    bool training = false;
    int players = 2;
};

// Distinct values in every entry, so a swapped or stale entry shows.
std::array<int, 19> recordBefore(const MatchSetup& m) {
    // Entries 11 to 16 start one below their own index, so a counter raised once ends equal to its
    // index: a normal win takes entry 13 from 12 to 13. Entry 7 holds the difficulty and entry 9
    // the points target.
    return {2, 3,  m.selected, m.finished, 1,  4,  2,  m.difficulty, 5, 201,
            2, 10, 11,         12,         13, 14, 15, m.rank,       0};
}

void applySetup(shell::GameRoot& root, const MatchSetup& m) {
    root.settings.fromRecord(recordBefore(m));
    root.match.IsTournament = m.tournament;
    root.match.CurrentTournamentLevelId = m.level;
    root.match.IsTraining = m.training;
    root.match.NumberOfPlayers = m.players;
    root.table.FirstPlayer = 1;
    // Both scores are non-zero and differ, so the zeros expected after a match end can't be
    // leftovers, and a swap of the two seats would show after Saved.
    root.table.MatchPoints = {57, 64, 0, 0};
}

nlohmann::json asJson(const std::array<int, 19>& r) {
    return nlohmann::json(r);
}

// Outside a tournament the rank moves by 1, 3 or 5 for difficulty 0, 1 or 2, so a normal win takes
// 20 to 23. In a tournament it moves by the level played, so level 4 takes 20 to 24 or 16. It
// stops at 0: a hard loss from rank 2 gives 0, not -3.
struct EndCase {
    const char* name;
    Ending ending;
    MatchSetup setup;
    // Entries of the settings record that change; empty with settingsWritten false: not written at all.
    bool settingsWritten;
    // Maps an entry's index to its value after the match, not to the difference.
    std::map<int, int> changes;
    // The strength level the saved match keeps; -1: the saved match is not written.
    int savedLevel;
};

// Entries: 0/1 tournament won/lost, 2 selected level, 3 finished levels, 11-16 easy/normal/hard won/lost,
// 17 rank.
const EndCase kEndCases[] = {
    {"normal won", Ending::Won, {false, 1, 4, 0, 0, 20}, true, {{13, 13}, {17, 23}}, 4},
    {"easy lost", Ending::Lost, {false, 0, 0, 0, 0, 20}, true, {{12, 12}, {17, 19}}, 0},
    {"hard won", Ending::Won, {false, 2, 8, 0, 0, 20}, true, {{15, 15}, {17, 25}}, 8},
    {"hard lost floors the rank", Ending::Lost, {false, 2, 8, 0, 0, 2}, true, {{16, 16}, {17, 0}}, 8},
    {"exit while running is a loss",
     Ending::ExitRunning,
     {false, 1, 4, 0, 0, 20},
     true,
     {{14, 14}, {17, 17}},
     4},
    {"exit after the result counts nothing more",
     Ending::ExitAfterWin,
     {false, 1, 4, 0, 0, 20},
     true,
     {{13, 13}, {17, 23}},
     4},
    {"training won", Ending::Won, {false, 1, 4, 0, 0, 20, true}, false, {}, -1},
    {"training lost", Ending::Lost, {false, 1, 4, 0, 0, 20, true}, false, {}, -1},
    {"training exit", Ending::ExitRunning, {false, 1, 4, 0, 0, 20, true}, false, {}, -1},
    {"four players won", Ending::Won, {false, 1, 4, 0, 0, 20, false, 4}, false, {}, -1},
    {"four players exit", Ending::ExitRunning, {false, 1, 4, 0, 0, 20, false, 4}, false, {}, -1},
    {"tournament won above finished",
     Ending::Won,
     {true, 1, 4, 3, 4, 20},
     true,
     {{0, 3}, {2, 5}, {3, 4}, {17, 24}},
     5},
    {"tournament won at finished",
     Ending::Won,
     {true, 1, 3, 3, 3, 20},
     true,
     {{0, 3}, {2, 4}, {3, 4}, {17, 23}},
     4},
    {"tournament won before any level",
     Ending::Won,
     {true, 1, 0, 0, 0, 20},
     true,
     {{0, 3}, {2, 1}, {3, 1}, {17, 20}},
     1},
    {"tournament level 9 first won",
     Ending::Won,
     {true, 1, 9, 8, 9, 20},
     true,
     {{0, 3}, {2, 10}, {3, 9}, {17, 29}},
     10},
    {"tournament level 10 won",
     Ending::Won,
     {true, 1, 10, 9, 10, 20},
     true,
     {{0, 3}, {2, 9}, {3, 9}, {17, 30}},
     9},
    {"tournament level 9 won again",
     Ending::Won,
     {true, 1, 9, 9, 9, 20},
     true,
     {{0, 3}, {2, 9}, {3, 9}, {17, 29}},
     9},
    {"tournament won below finished", Ending::Won, {true, 1, 2, 5, 2, 20}, true, {{0, 3}, {17, 22}}, 2},
    {"tournament lost", Ending::Lost, {true, 1, 4, 3, 4, 20}, true, {{1, 4}, {17, 16}}, 4},
    {"tournament lost floors the rank", Ending::Lost, {true, 2, 9, 8, 9, 5}, true, {{1, 4}, {17, 0}}, 9},
    {"tournament exit keeps the progress",
     Ending::ExitRunning,
     {true, 1, 4, 4, 4, 20},
     true,
     {{1, 4}, {17, 16}},
     4},
    {"tournament exit after the win",
     Ending::ExitAfterWin,
     {true, 1, 4, 3, 4, 20},
     true,
     {{0, 3}, {2, 5}, {3, 4}, {17, 24}},
     5},
};

// Tournament rows pin how progress moves. Winning level 4 with 3 finished selects 5 and finishes
// 4; winning level 3 with 3 finished gives 4 for both. The finished count stops at 9: a first win
// at level 9 selects 10, but winning 10, or 9 again, selects 9. Winning level 2 with 5 finished
// moves neither entry.
class MatchEndStores : public ::testing::TestWithParam<EndCase> {};

TEST_P(MatchEndStores, WritesExactlyTheseRecords) {
    const EndCase& c = GetParam();
    RecordsApp app;
    auto& root = app.root();
    const auto settingsBefore = app.readData(kSettings);
    const auto savedBefore = app.readData(kSaved);
    // Both records must exist once the app has started; otherwise two absent values could compare
    // equal below and the "not written" cases would prove nothing.
    ASSERT_TRUE(settingsBefore.is_array());
    ASSERT_TRUE(savedBefore.is_array());
    applySetup(root, c.setup);

    table::MatchRecords records(root);
    switch (c.ending) {
    // Seat 0 is the player whose results are kept, so a winner of 0 counts as won and a winner of
    // 1 as lost.
    case Ending::Won:
        records.MatchEnded(0);
        break;
    case Ending::Lost:
        records.MatchEnded(1);
        break;
    case Ending::ExitRunning:
        records.Exited(true);
        break;
    case Ending::ExitAfterWin:
        records.MatchEnded(0);
        records.Exited(false);
        break;
    }

    if (c.settingsWritten) {
        // Starts from the full list, so an entry that changes without being named in the case
        // fails the test too.
        auto expected = recordBefore(c.setup);
        for (const auto& [entry, value] : c.changes)
            expected[static_cast<std::size_t>(entry)] = value;
        EXPECT_EQ(app.readData(kSettings), asJson(expected));
    } else {
        EXPECT_EQ(app.readData(kSettings), settingsBefore);
    }
    if (c.savedLevel >= 0) {
        // The saved list holds difficulty, level, tournament flag, points target, the two scores
        // and the first player. A finished match leaves both scores at 0 while the other settings
        // stay, which makes it a new match ready to be continued.
        const nlohmann::json expected = {c.setup.difficulty, c.savedLevel, c.setup.tournament, 201, 0, 0, 1};
        EXPECT_EQ(app.readData(kSaved), expected);
        // The level in memory has to move along with the stored one, or the next match would start
        // on a different level from the one a reload gives.
        EXPECT_EQ(root.match.CurrentTournamentLevelId, c.savedLevel);
    } else {
        EXPECT_EQ(app.readData(kSaved), savedBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(Endings, MatchEndStores, ::testing::ValuesIn(kEndCases),
                         [](const ::testing::TestParamInfo<EndCase>& p) {
                             std::string name = p.param.name;
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, and they must be unique, so "normal won" becomes normal_won.
                             // The cast is needed because isalnum is undefined for negative char
                             // values.
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

// A plain TEST, so it has no parameter to read; it covers the loss counterpart of ExitAfterWin.
TEST(MatchEndStores, ExitAfterALossCountsOneLossOnly) {
    RecordsApp app;
    auto& root = app.root();
    applySetup(root, {false, 0, 0, 0, 0, 20});
    table::MatchRecords records(root);
    records.MatchEnded(1);
    records.Exited(false);
    auto expected = recordBefore({false, 0, 0, 0, 0, 20});
    // One easy loss takes entry 12 from 11 to 12 and the rank from 20 to 19; counting the exit as
    // well would give 13 and 18.
    expected[12] = 12;
    expected[17] = 19;
    EXPECT_EQ(app.readData(kSettings), asJson(expected));
}

struct SaveCase {
    const char* name;
    int firstPlayer;
    bool training;
    int firstPlayerAfter;
    bool written;
};

const SaveCase kSaveCases[] = {
    {"seat 0 led", 0, false, 1, true},
    {"seat 1 led", 1, false, 0, true},
    {"in training", 0, true, 1, false},
};

// Saved passes the lead to the other seat before it writes, so the stored value is the seat that
// starts the next deal. In training the lead still changes in memory but the store stays as it
// was.
TEST(SaveBetweenDeals, KeepsScoresAndTheNextFirstPlayerOnly) {
    for (const auto& c : kSaveCases) {
        SCOPED_TRACE(c.name);
        RecordsApp app;
        auto& root = app.root();
        const auto settingsBefore = app.readData(kSettings);
        const auto savedBefore = app.readData(kSaved);
        applySetup(root, {true, 2, 6, 5, 6, 40, c.training});
        // Must follow applySetup, which sets the first player to 1.
        root.table.FirstPlayer = c.firstPlayer;

        table::MatchRecords(root).Saved();

        EXPECT_EQ(root.table.FirstPlayer, c.firstPlayerAfter);
        EXPECT_EQ(app.readData(kSettings), settingsBefore);
        const nlohmann::json expected = {2, 6, true, 201, 57, 64, c.firstPlayerAfter};
        EXPECT_EQ(app.readData(kSaved), c.written ? expected : savedBefore);
    }
}

// The points target and both scores differ from the values planted before Continue, so a field
// that isn't restored can't pass by chance.
struct RoundTrip {
    const char* name;
    bool tournament;
    int difficulty;
    int level;
    int target;
    std::array<int, 2> points;
    int firstPlayer;
};

const RoundTrip kRoundTrips[] = {
    {"hard to 301", false, 2, 8, 301, {57, 64}, 0},
    {"tournament level 7", true, 0, 7, 201, {100, 3}, 1},
};

TEST(SaveThenContinue, ResumesScoresStrengthAndFirstPlayerInANewRun) {
    for (const auto& c : kRoundTrips) {
        SCOPED_TRACE(c.name);
        RecordsApp app;
        {
            // This reference belongs to the first run. The block ends its scope before restart()
            // builds a new app, whose root has to be fetched again.
            auto& root = app.root();
            root.settings.DifficultyId = c.difficulty;
            root.settings.TotalMachPoints = c.target;
            root.settings.PlayersModeId = 0;
            root.match.IsTournament = c.tournament;
            root.match.IsTraining = false;
            root.match.NumberOfPlayers = 2;
            root.match.CurrentTournamentLevelId = c.level;
            root.table.MatchPoints = {c.points[0], c.points[1], 0, 0};
            root.table.FirstPlayer = c.firstPlayer;
            table::MatchRecords(root).Saved();
        }

        auto& root = app.restart();
        // What a later session left in the fields; Continue must replace all of it.
        root.settings.DifficultyId = 1;
        root.settings.TotalMachPoints = 101;
        root.settings.PlayersModeId = 2;
        root.match = shell::MatchSettings{};
        root.match.IsTraining = true;
        root.match.NumberOfPlayers = 4;
        // The opposite of the saved flag, so the check fails in both cases if Continue leaves it
        // alone.
        root.match.IsTournament = !c.tournament;
        root.table.MatchPoints = {9, 9, 9, 9};
        root.table.FirstPlayer = 3;

        table::MatchRecords(root).Continue();

        EXPECT_EQ(root.settings.DifficultyId, c.difficulty);
        EXPECT_EQ(root.settings.TotalMachPoints, c.target);
        EXPECT_EQ(root.settings.PlayersModeId, 0);
        EXPECT_EQ(root.match.CurrentTournamentLevelId, c.level);
        EXPECT_EQ(root.match.IsTournament, c.tournament);
        EXPECT_TRUE(root.match.IsContinue);
        EXPECT_TRUE(root.match.IsNewMatch);
        EXPECT_FALSE(root.match.IsTraining);
        EXPECT_EQ(root.match.NumberOfPlayers, 2);
        EXPECT_EQ(root.table.MatchPoints[0], c.points[0]);
        EXPECT_EQ(root.table.MatchPoints[1], c.points[1]);
        // Saved had already passed the lead on, so a match saved with seat 0 leading resumes with
        // seat 1.
        EXPECT_EQ(root.table.FirstPlayer, 1 - c.firstPlayer);
    }
}

// MatchEnded must replace what Saved wrote: the scores 57 and 64 go back to 0, and the won level 4
// moves on to 5.
TEST(SaveThenContinue, MatchEndLeavesAFreshMatchWithTheSameSettings) {
    RecordsApp app;
    auto& root = app.root();
    applySetup(root, {true, 1, 4, 3, 4, 20});
    table::MatchRecords records(root);
    records.Saved();
    records.MatchEnded(0);

    // Planted so that the zeros below have to come from Continue reading the store.
    root.table.MatchPoints = {50, 50, 0, 0};
    records.Continue();
    EXPECT_EQ(root.table.MatchPoints[0], 0);
    EXPECT_EQ(root.table.MatchPoints[1], 0);
    EXPECT_EQ(root.match.CurrentTournamentLevelId, 5);
    EXPECT_TRUE(root.match.IsTournament);
}

// A record that can't be used as a whole is replaced by the defaults, both in memory and in the
// store. The short list matters most: its first three entries are valid, yet difficulty 2 and
// level 8 must not be picked up from it.
TEST(SaveThenContinue, ReadsTheStoreAfreshAndRepairsABadOne) {
    const std::pair<const char*, std::string> bad[] = {
        {"not json", "{{{"},
        {"short list", R"({"Data":[2,8,false]})"},
        {"no list", R"({"Data":7})"},
    };
    for (const auto& [name, bytes] : bad) {
        SCOPED_TRACE(name);
        RecordsApp app;
        auto& root = app.root();
        applySetup(root, {false, 2, 8});
        // Puts a good match in the store first, with values unlike the defaults, so falling back
        // to the earlier save would be noticed.
        table::MatchRecords(root).Saved();
        app.writeRaw(kSaved, bytes);

        table::MatchRecords(root).Continue();

        const nlohmann::json defaults = {1, 4, false, 101, 0, 0, 0};
        EXPECT_EQ(app.readData(kSaved), defaults);
        EXPECT_EQ(root.settings.DifficultyId, 1);
        EXPECT_EQ(root.match.CurrentTournamentLevelId, 4);
        EXPECT_EQ(root.settings.TotalMachPoints, 101);
        EXPECT_EQ(root.table.MatchPoints[0], 0);
        EXPECT_EQ(root.table.MatchPoints[1], 0);
        EXPECT_EQ(root.table.FirstPlayer, 0);
    }
}

// With a list of full length, entries are repaired one by one. The limits checked are difficulty 0
// to 2, level 0 to 10, a target of 101, 201 or 301, no negative score and a first player of 0 or
// 1; which value within them is chosen stays open.
TEST(SaveThenContinue, OutOfRangeEntriesComeBackSafe) {
    RecordsApp app;
    auto& root = app.root();
    app.writeRaw(kSaved, R"({"Data":[9,-3,"yes",150,-5,70,7]})");
    table::MatchRecords(root).Continue();
    EXPECT_GE(root.settings.DifficultyId, 0);
    EXPECT_LE(root.settings.DifficultyId, 2);
    EXPECT_GE(root.match.CurrentTournamentLevelId, 0);
    EXPECT_LE(root.match.CurrentTournamentLevelId, 10);
    EXPECT_TRUE(root.settings.TotalMachPoints == 101 || root.settings.TotalMachPoints == 201 ||
                root.settings.TotalMachPoints == 301);
    EXPECT_GE(root.table.MatchPoints[0], 0);
    // The one valid number in the list must survive; replacing the whole list by the defaults
    // would give 0 here.
    EXPECT_EQ(root.table.MatchPoints[1], 70);
    EXPECT_TRUE(root.table.FirstPlayer == 0 || root.table.FirstPlayer == 1);
}

} // namespace
