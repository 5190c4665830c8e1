// What start-up makes of the stored state: resets, migrations, the password move and range checks, with
// the files on disk afterwards.
#include "ShellApp.h"

#include <gtest/gtest.h>

#include <functional>

using nlohmann::json;

namespace {

// Nineteen settings in stored order, counted from 0. The checks below tie some positions to
// fields: 4 is DeckId, 5 CardBackgroundId, 8 BackgroundId, 9 TotalMachPoints, 17 RankNumber and 18
// PlayersModeId. Reordering the record would shift these arrays and misread files already saved.
const json kVorlikDefaults = {0, 0, 0, 0, 0, 0, 1, 1, 2, 101, 1, 0, 0, 0, 0, 0, 0, 0, 0};
// In stored order: DifficultyId, CurrentTournamentLevelId, IsTournament, TotalMachPoints,
// PlayerPoints, RobotPoints, FirstPlayer.
const json kContinueDefaults = {1, 4, false, 101, 0, 0, 0};
// The third entry stays this placeholder even for a player with a saved password, because the real
// one is kept in protected storage.
const json kPlayerDefaults = {"Insert name", "Insert e-mail", "Insert password"};
// The first flag is read back through Shown(), the second through Speaking().
const json kZumbelDefaults = {false, false, "Empty"};
const json kLanguageDefaults = {1};

// One stored state and its expected outcome. store runs before the app starts and may only prepare
// files; check runs afterwards and sees both the disk and the live root.
struct StoredCase {
    const char* name;
    std::function<void(ShellApp&)> store;
    std::function<void(ShellApp&, shell::GameRoot&)> check;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// StoredCase. Failures then show the case's name instead of raw bytes.
void PrintTo(const StoredCase& c, std::ostream* os) {
    *os << c.name;
}

class StoredStateTest : public ::testing::TestWithParam<StoredCase> {};

// The order matters: the files have to be in place before start(), since start-up is what reads,
// resets and migrates them. Each case gets an app of its own.
TEST_P(StoredStateTest, StartUpMakesThis) {
    ShellApp app;
    GetParam().store(app);
    auto& root = app.start();
    GetParam().check(app, root);
}

// The same values as the first eleven of kSettings18, and none of them 0, so an entry filled in by
// the migration stands out from a stored one.
const json kSettings11 = {3, 2, 5, 4, 1, 7, 2, 2, 6, 301, 2};
const json kSettings18 = {3, 2, 5, 4, 1, 7, 2, 2, 6, 301, 2, 9, 8, 7, 6, 5, 4, 33};

// The case names become part of the test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Stores, StoredStateTest,
    ::testing::Values(
        StoredCase{"AllMissing", [](ShellApp&) {},
                   [](ShellApp& app, shell::GameRoot& root) {
                       // Missing files are created with the defaults during start-up, not at the
                       // first later write.
                       EXPECT_EQ(app.readData("SharedVorlikData"), kVorlikDefaults);
                       EXPECT_EQ(app.readData("SharedVorlikContinueData"), kContinueDefaults);
                       EXPECT_EQ(app.readData("SharedPlayerData"), kPlayerDefaults);
                       EXPECT_EQ(app.readData("SharedZumbelData"), kZumbelDefaults);
                       EXPECT_EQ(app.readData("SharedLanguageData"), kLanguageDefaults);
                       // The sign-in fields take the placeholders straight from the player record.
                       EXPECT_EQ(root.online.UserNameField->text(), "Insert name");
                       EXPECT_EQ(root.online.UserEmailField->text(), "Insert e-mail");
                       EXPECT_EQ(root.online.UserPasswordField->text(), "Insert password");
                       EXPECT_EQ(root.settings.BackgroundId, 2);
                       EXPECT_EQ(root.shell.LanguageId, 1);
                   }},
        StoredCase{
            "WrongLengthsReset",
            [](ShellApp& app) {
                // Twelve entries match none of the lengths that are kept, which the cases here
                // show to be 11, 18 and 19. The other four stores are off by one entry each: 6 for
                // 7, 2 for 3, 4 for 3 and 2 for 1. The leading entries are plausible, so a reset
                // shows that a wrong length discards the whole record.
                app.writeData("SharedVorlikData", json::array({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
                app.writeData("SharedVorlikContinueData", json::array({2, 8, true, 201, 50, 40}));
                app.writeData("SharedPlayerData", json::array({"Ana", "a@b.c"}));
                app.writeData("SharedZumbelData", json::array({true, true, "x", 1}));
                app.writeData("SharedLanguageData", json::array({2, 2}));
            },
            [](ShellApp& app, shell::GameRoot& root) {
                EXPECT_EQ(app.readData("SharedVorlikData"), kVorlikDefaults);
                EXPECT_EQ(app.readData("SharedVorlikContinueData"), kContinueDefaults);
                EXPECT_EQ(app.readData("SharedPlayerData"), kPlayerDefaults);
                EXPECT_EQ(app.readData("SharedZumbelData"), kZumbelDefaults);
                EXPECT_EQ(app.readData("SharedLanguageData"), kLanguageDefaults);
                // Checked on the live settings, because a reset has to reach memory as well as the
                // file.
                EXPECT_EQ(root.settings.DifficultyId, 1);
            }},
        StoredCase{"TwentyEntriesReset",
                   [](ShellApp& app) { app.writeData("SharedVorlikData", json(std::vector<int>(20, 1))); },
                   [](ShellApp& app, shell::GameRoot&) {
                       // One entry too many resets the record too; it is not cut back to nineteen.
                       EXPECT_EQ(app.readData("SharedVorlikData"), kVorlikDefaults);
                   }},
        StoredCase{"ElevenEntriesExtendedOnDisk",
                   [](ShellApp& app) { app.writeData("SharedVorlikData", kSettings11); },
                   [](ShellApp& app, shell::GameRoot& root) {
                       json expected = kSettings11;
                       // 11 stored entries and 8 zeros make the full 19. This length is written
                       // back during start-up, unlike the 18-entry one in the next case.
                       for (int i = 0; i < 8; ++i)
                           expected.push_back(0);
                       EXPECT_EQ(app.readData("SharedVorlikData"), expected);
                       EXPECT_EQ(root.settings.TotalMachPoints, 301);
                       EXPECT_EQ(root.settings.CardBackgroundId, 7);
                       EXPECT_EQ(root.settings.RankNumber, 0);
                       EXPECT_EQ(root.settings.PlayersModeId, 0);
                   }},
        StoredCase{"EighteenEntriesExtendedInMemoryOnly",
                   [](ShellApp& app) { app.writeData("SharedVorlikData", kSettings18); },
                   [](ShellApp& app, shell::GameRoot& root) {
                       // Start-up leaves the file at 18 entries although the store in memory
                       // already holds 19, the last being PlayersModeId 0. Only WriteWhole below
                       // brings the added entry to disk.
                       EXPECT_EQ(app.readData("SharedVorlikData"), kSettings18);
                       EXPECT_EQ(root.settings.RankNumber, 33);
                       EXPECT_EQ(root.settings.HardGamesLostNumber, 4);
                       EXPECT_EQ(root.settings.PlayersModeId, 0);
                       EXPECT_EQ(root.stores.SharedVorlikData->store().size(), 19u);
                       root.stores.SharedVorlikData->WriteWhole(root.settings);
                       json expected = kSettings18;
                       expected.push_back(0);
                       EXPECT_EQ(app.readData("SharedVorlikData"), expected);
                   }},
        StoredCase{"PasswordInTheClearMovesToProtectedStorage",
                   [](ShellApp& app) {
                       app.writeData("SharedPlayerData", json::array({"Ana", "ana@x.rs", "s3cret"}));
                   },
                   [](ShellApp& app, shell::GameRoot& root) {
                       // The file must lose the password in the same start-up that puts it into
                       // protected storage, while name and e-mail stay where they are.
                       EXPECT_EQ(app.readData("SharedPlayerData"),
                                 json::array({"Ana", "ana@x.rs", "Insert password"}));
                       EXPECT_EQ(app.secrets().get(platform::ProtectedStorage::kSavedPasswordKey), "s3cret");
                       EXPECT_EQ(root.online.UserNameField->text(), "Ana");
                       // The kept password serves the sign-in from protected storage, never from a field.
                       EXPECT_EQ(root.online.UserPasswordField->text(), "Insert password");
                   }},
        StoredCase{"CorruptFilesReset",
                   [](ShellApp& app) {
                       // Cut off in the middle of the list, so it does not parse.
                       app.writeRaw("SharedVorlikData", "{\"Data\": [1, 2, ");
                       // The explicit length is needed because the text begins with a NUL, which
                       // would otherwise end it at once. Eleven characters and the literal's
                       // closing NUL make 12.
                       app.writeRaw("SharedZumbelData", std::string("\x00\xff\xfe garbage", 12));
                       // Valid JSON, but a bare list without the enclosing object. The 2 would be
                       // an accepted language, so ending up with 1 shows that the file's shape is
                       // checked as well.
                       app.writeRaw("SharedLanguageData", "[2]");
                   },
                   [](ShellApp& app, shell::GameRoot& root) {
                       EXPECT_EQ(app.readData("SharedVorlikData"), kVorlikDefaults);
                       EXPECT_EQ(app.readData("SharedZumbelData"), kZumbelDefaults);
                       EXPECT_EQ(app.readData("SharedLanguageData"), kLanguageDefaults);
                       EXPECT_EQ(root.shell.LanguageId, 1);
                   }},
        StoredCase{"BadEntriesTakeTheirDefaults",
                   [](ShellApp& app) {
                       // The length is right, so each entry is judged alone and replaced by its
                       // own default, not by 0 throughout: 150 at position 9 becomes 101, and 0 at
                       // position 6 becomes 1. Wrong types, fractions and numbers too large for an
                       // int fall back the same way. Only the 7 at position 16 survives.
                       app.writeData("SharedVorlikData",
                                     json::array({-4, "x", 11, 10, 3, 10, 0, 5, 8, 150, 3, -1, 2.5, nullptr,
                                                  true, 1e300, 7, -9, 3}));
                       // Only the 3 for RobotPoints is acceptable; its neighbours fall back
                       // without taking it with them.
                       app.writeData("SharedVorlikContinueData", json::array({9, 11, "yes", 250, -1, 3, 2}));
                       // Neither the number 1 nor the text "true" counts as a true flag.
                       app.writeData("SharedZumbelData", json::array({1, "true", 5}));
                       app.writeData("SharedLanguageData", json::array({5}));
                   },
                   [](ShellApp& app, shell::GameRoot& root) {
                       const auto s = root.settings.toRecord();
                       const std::array<int, 19> expected = {0, 0, 0, 0, 0, 0, 1, 1, 2, 101,
                                                             1, 0, 0, 0, 0, 0, 7, 0, 0};
                       EXPECT_EQ(s, expected);
                       const auto saved = root.stores.SharedContinueData->Read();
                       EXPECT_EQ(saved.DifficultyId, 1);
                       EXPECT_EQ(saved.CurrentTournamentLevelId, 4);
                       EXPECT_FALSE(saved.IsTournament);
                       EXPECT_EQ(saved.TotalMachPoints, 101);
                       EXPECT_EQ(saved.PlayerPoints, 0);
                       EXPECT_EQ(saved.RobotPoints, 3);
                       EXPECT_EQ(saved.FirstPlayer, 0);
                       EXPECT_FALSE(root.stores.SharedZumbelData->Shown());
                       EXPECT_EQ(root.shell.LanguageId, 1);
                       // Right lengths stay on disk as they were until a whole write.
                       EXPECT_EQ(app.readData("SharedLanguageData"), json::array({5}));
                   }},
        StoredCase{"GoodValuesAreKept",
                   [](ShellApp& app) {
                       // Read against the bad entries above, these values narrow down the limits:
                       // position 4 takes 2 but not 3, position 5 takes 9 but not 10, and position
                       // 8 takes 7 but not 8.
                       app.writeData("SharedVorlikData", json::array({4, 3, 7, 6, 2, 9, 2, 0, 7, 201, 2, 1, 2,
                                                                      3, 4, 5, 6, 80, 2}));
                       app.writeData("SharedZumbelData", json::array({true, false, "Empty"}));
                       app.writeData("SharedLanguageData", json::array({2}));
                   },
                   [](ShellApp&, shell::GameRoot& root) {
                       const std::array<int, 19> expected = {4, 3, 7, 6, 2, 9, 2, 0,  7, 201,
                                                             2, 1, 2, 3, 4, 5, 6, 80, 2};
                       EXPECT_EQ(root.settings.toRecord(), expected);
                       EXPECT_TRUE(root.stores.SharedZumbelData->Shown());
                       EXPECT_FALSE(root.stores.SharedZumbelData->Speaking());
                       EXPECT_EQ(root.shell.LanguageId, 2);
                   }}),
    [](const auto& tc) { return std::string(tc.param.name); });

// Every check after the restart goes through the second root, so the values can only have arrived
// by way of the data folder.
TEST(StoreWriters, SettingsAndSwitchesSurviveARestart) {
    ShellApp app;
    auto& first = app.start();
    first.settings.DeckId = 2;
    first.settings.TotalMachPoints = 201;
    first.settings.RankNumber = 12;
    first.stores.SharedVorlikData->WriteWhole(first.settings);
    // One call turns on both flags, Shown and Speaking, which start out false.
    first.mascotSwitch().ZumbelShowing();
    first.stores.SharedLanguageData->Write(2);
    // Takes no password, so the third entry on disk remains the placeholder.
    first.stores.SharedPlayerData->WriteAccount("Mika", "mika@x.rs");

    auto& second = app.restart();
    EXPECT_EQ(second.settings.DeckId, 2);
    EXPECT_EQ(second.settings.TotalMachPoints, 201);
    EXPECT_EQ(second.settings.RankNumber, 12);
    EXPECT_TRUE(second.stores.SharedZumbelData->Shown());
    EXPECT_TRUE(second.stores.SharedZumbelData->Speaking());
    EXPECT_EQ(second.shell.LanguageId, 2);
    EXPECT_EQ(second.online.UserNameField->text(), "Mika");
    EXPECT_EQ(second.online.UserPasswordField->text(), "Insert password");
    EXPECT_EQ(app.readData("SharedPlayerData"), json::array({"Mika", "mika@x.rs", "Insert password"}));
}

TEST(StoreWriters, SettingsEntryInMemoryReachesDiskOnlyWithWholeWrite) {
    ShellApp app;
    auto& root = app.start();
    root.stores.SharedVorlikData->SetEntryInMemory(4, 2);
    // Far beyond the nineteen entries: the call must be harmless and leave the record as it is.
    root.stores.SharedVorlikData->SetEntryInMemory(99, 2);
    EXPECT_EQ(app.readData("SharedVorlikData"), kVorlikDefaults);
    // Position 4 is DeckId. It is set here too because WriteWhole is handed the settings object.
    root.settings.DeckId = 2;
    root.stores.SharedVorlikData->WriteWhole(root.settings);
    EXPECT_EQ(app.readData("SharedVorlikData")[4], 2);
}

TEST(StoreWriters, SavedMatchRoundTripsAndResets) {
    ShellApp app;
    auto& root = app.start();
    // The fields are initialised by position, in the order of the stored list compared below.
    shell::SavedMatch m{2, 8, true, 301, 45, 60, 1};
    root.stores.SharedContinueData->Write(m);
    EXPECT_EQ(app.readData("SharedVorlikContinueData"), json::array({2, 8, true, 301, 45, 60, 1}));
    const auto back = root.stores.SharedContinueData->Read();
    EXPECT_EQ(back.CurrentTournamentLevelId, 8);
    EXPECT_TRUE(back.IsTournament);
    EXPECT_EQ(back.FirstPlayer, 1);
    // Puts the defaults on disk immediately, without a separate Write.
    root.stores.SharedContinueData->CreateCurrentContinueData();
    EXPECT_EQ(app.readData("SharedVorlikContinueData"), kContinueDefaults);
}

} // namespace
