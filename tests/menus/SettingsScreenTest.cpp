// The settings screen as a player uses it: each control sets its field, its picture or marker and its
// entry of the settings record in memory, while the disk keeps the old record until Back; Help leaves
// without a write; the two mascot toggles switch the mascot everywhere at once.
#include "MenuApp.h"

#include "shell/SettingsScreen.h"

#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>

using shell::ScreenId;

namespace {

// One name for writing the record, reading it back and comparing its bytes, so these all concern
// the same store.
constexpr const char* kSettings = "SharedVorlikData";

// The default record with some entries replaced.
nlohmann::json recordWith(const std::map<int, int>& entries) {
    // Nineteen entries, of which the tests change 4 (deck), 5 (card back), 6 (sound), 7
    // (difficulty), 8 (background), 9 (target score), 10 (hands) and 18 (players). recordWith({{9,
    // 301}}) differs from the default only in the target. Keep indexes within 0 to 18: a larger
    // one would lengthen the array with nulls.
    auto r = nlohmann::json::array({0, 0, 0, 0, 0, 0, 1, 1, 2, 101, 1, 0, 0, 0, 0, 0, 0, 0, 0});
    for (const auto& [i, v] : entries)
        r[static_cast<std::size_t>(i)] = v;
    return r;
}

// Adds to MenuApp a way onto the settings screen with a chosen record, and short readers for the
// three things a tap changes: the fields, the record in memory and the controls on the stage.
class SettingsApp : public MenuApp {
  public:
    explicit SettingsApp(bool renderer = false) : MenuApp(renderer) {}
    // Start-up on a record, then the main menu and the settings screen.
    void open(const nlohmann::json& record) {
        // The record must be on disk before start(), since start-up loads the settings from there.
        writeData(kSettings, record);
        start();
        toMainMenu();
        ASSERT_TRUE(tap("SettingsButton"));
        ASSERT_EQ(current(), static_cast<int>(ScreenId::Screen4));
    }
    // Looked up anew on each call, so a test that restarts the app holds no old reference.
    shell::SettingsScreen& screen() {
        return root().screens().pageAs<shell::SettingsScreen>(ScreenId::Screen4);
    }
    // Reads the store's copy in memory. storeBytes() and readData() look at the disk, and the
    // difference between the two is what several tests check.
    int inMemory(int entry) { return root().stores.SharedVorlikData->store().data()[entry].get<int>(); }
    int frame(const std::string& name) { return harness().frameOf(name); }
    double x(const std::string& name) { return harness().find(name)->x(); }
    double y(const std::string& name) { return harness().find(name)->y(); }
};

// One row of the table below. The start map lists only the entries that differ from the default
// record, and shows runs after the tap to check what the player sees.
struct Case {
    const char* name;
    std::map<int, int> start; // record entries before
    const char* control;      // what the player taps
    int entry;                // the record entry (and field) it sets
    int value;                // the value it must take
    std::function<void(SettingsApp&)> shows;
};

// GoogleTest finds this by argument lookup when it reports a parameter; without it a failing case
// would be printed as raw bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// The returned check keeps only the pointer, so pass a string literal, which outlives the table.
// The same holds for the helpers below.
auto frameIs(const char* control, int frame) {
    return [control, frame](SettingsApp& app) { EXPECT_EQ(app.frame(control), frame) << control; };
}
// The marker must share the x of the tapped area. Pairs is also a game of four, so record values 1
// and 2 both expect 4 players, and the marker's place tells them apart.
auto modeMarkerOn(const char* area, int players) {
    return [area, players](SettingsApp& app) {
        EXPECT_EQ(app.x("PlayersModeButton"), app.x(area));
        EXPECT_EQ(app.root().match.NumberOfPlayers, players);
    };
}
// The marker sits 3 units above the caption of the chosen level, so its place is checked relative
// to that caption, not as a fixed number.
auto difficultyMarkerOn(const char* caption) {
    return [caption](SettingsApp& app) { EXPECT_EQ(app.y("OkDifficultyButton"), app.y(caption) - 3); };
}
// Each deck's frames lie 55 apart: deck 1 gives 93 and 107, deck 2 gives 148 and 162. Both cards
// are checked whichever card's arrow was tapped, because they show the same deck.
auto deckFrames(int deck) {
    return [deck](SettingsApp& app) {
        EXPECT_EQ(app.frame("CardLowButton"), 38 + 55 * deck);
        EXPECT_EQ(app.frame("CardHighButton"), 52 + 55 * deck);
    };
}

// Each row starts from a value other than the expected one, so a tap that did nothing would fail.
// The rows also cover the wraps: the target goes from 301 to 101, the background from 7 to 2 and
// back, the deck between 0 and 2, and the card back between 0 and 9. Frames follow the values: the
// target's is one more (201 shows 202), the card back's is 166 more (4 shows 170).
const Case kCases[] = {
    {"FourPlayers", {{18, 0}}, "PlayersMaskButton4", 18, 1, modeMarkerOn("PlayersMaskButton4", 4)},
    {"Pairs", {{18, 1}}, "PlayersMaskButtonD", 18, 2, modeMarkerOn("PlayersMaskButtonD", 4)},
    {"TwoPlayers", {{18, 2}}, "PlayersMaskButton2", 18, 0, modeMarkerOn("PlayersMaskButton2", 2)},
    {"Target101To201", {{9, 101}}, "ScoreMaskButton", 9, 201, frameIs("OkScoreButton", 202)},
    {"Target201To301", {{9, 201}}, "ScoreMaskButton", 9, 301, frameIs("OkScoreButton", 302)},
    {"Target301To101", {{9, 301}}, "ScoreMaskButton", 9, 101, frameIs("OkScoreButton", 102)},
    {"SoundOff", {{6, 1}}, "MusicMaskButton", 6, 2, frameIs("OkMusicButton", 2)},
    {"SoundOn", {{6, 2}}, "MusicMaskButton", 6, 1, frameIs("OkMusicButton", 1)},
    {"FastPlay", {{10, 1}}, "HandMaskButton", 10, 2, frameIs("OkHandButton", 2)},
    {"HandsShown", {{10, 2}}, "HandMaskButton", 10, 1, frameIs("OkHandButton", 1)},
    {"Easy", {{7, 1}}, "EasyMaskButton", 7, 0, difficultyMarkerOn("EasyButton")},
    {"Normal", {{7, 2}}, "NormalMaskButton", 7, 1, difficultyMarkerOn("NormalButton")},
    {"Hard", {{7, 0}}, "HardMaskButton", 7, 2, difficultyMarkerOn("HardButton")},
    {"BackgroundLeftFromTwo", {{8, 2}}, "BackgroundLeftButton", 8, 7, frameIs("BackgroundButton", 7)},
    {"BackgroundRightFromSeven", {{8, 7}}, "BackgroundRightButton", 8, 2, frameIs("BackgroundButton", 2)},
    {"BackgroundRight", {{8, 4}}, "BackgroundRightButton", 8, 5, frameIs("BackgroundButton", 5)},
    {"DeckLeftFromZeroOnTheTen", {{4, 0}}, "CardLowLeftButton", 4, 2, deckFrames(2)},
    {"DeckLeftOnTheKing", {{4, 1}}, "CardHighLeftButton", 4, 0, deckFrames(0)},
    {"DeckRightFromTwoOnTheKing", {{4, 2}}, "CardHighRightButton", 4, 0, deckFrames(0)},
    {"DeckRightOnTheTen", {{4, 0}}, "CardLowRightButton", 4, 1, deckFrames(1)},
    {"CardBackLeftFromZero", {{5, 0}}, "CardBackLeftButton", 5, 9, frameIs("CardBackButton", 175)},
    {"CardBackRightFromNine", {{5, 9}}, "CardBackRightButton", 5, 0, frameIs("CardBackButton", 166)},
    {"CardBackRight", {{5, 3}}, "CardBackRightButton", 5, 4, frameIs("CardBackButton", 170)},
};

// Holds no app, because each case needs its own record on disk before the app starts.
class SettingsControl : public ::testing::TestWithParam<Case> {};

TEST_P(SettingsControl, SetsFieldPictureAndEntryInMemoryOnly) {
    const Case& c = GetParam();
    SettingsApp app;
    app.open(recordWith(c.start));
    // Taken after opening the screen, so only what the tap causes can make the bytes differ.
    const auto disk = app.storeBytes(kSettings);
    ASSERT_TRUE(app.tap(c.control));
    // The settings fields and the store's record are kept apart, so the tap has to reach both.
    EXPECT_EQ(app.root().settings.toRecord()[static_cast<std::size_t>(c.entry)], c.value);
    EXPECT_EQ(app.inMemory(c.entry), c.value);
    c.shows(app);
    EXPECT_EQ(app.storeBytes(kSettings), disk) << "nothing is written before Back";
    // Nothing else moved.
    auto expected = recordWith(c.start);
    // The whole record is compared with the starting one plus this single change, which catches a
    // control that also alters a neighbour's entry.
    expected[static_cast<std::size_t>(c.entry)] = c.value;
    EXPECT_EQ(nlohmann::json(app.root().settings.toRecord()), expected);
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(SettingsScreen, SettingsControl, ::testing::ValuesIn(kCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(SettingsScreen, EnteringShowsTheStoredSettingsAndChangesNothing) {
    SettingsApp app;
    // These entries all differ from the defaults, so a control that ignored the record and showed
    // its default would be noticed.
    const auto record = recordWith({{4, 1}, {5, 7}, {6, 2}, {7, 2}, {8, 6}, {9, 301}, {10, 2}, {18, 2}});
    app.open(record);
    EXPECT_EQ(app.frame("OkScoreButton"), 302);
    EXPECT_EQ(app.frame("OkMusicButton"), 2);
    EXPECT_EQ(app.frame("OkHandButton"), 2);
    EXPECT_EQ(app.frame("BackgroundButton"), 6);
    EXPECT_EQ(app.frame("CardLowButton"), 93);
    EXPECT_EQ(app.frame("CardHighButton"), 107);
    EXPECT_EQ(app.frame("CardBackButton"), 173);
    EXPECT_EQ(app.x("PlayersModeButton"), app.x("PlayersMaskButtonD"));
    EXPECT_EQ(app.y("OkDifficultyButton"), app.y("HardButton") - 3);
    // The mascot's state is not part of this record but lies in SharedZumbelData, which the test
    // leaves unset. Frame 2 of a toggle means hidden, frame 1 shown.
    EXPECT_EQ(app.frame("ShowZumbel4Button"), 2) << "a first run keeps the mascot hidden";
    EXPECT_EQ(app.frame("ShowZumbel4ButtonNew"), 2);
    EXPECT_EQ(nlohmann::json(app.root().settings.toRecord()), record);
    // The screen attaches its handlers on entry and must detach them all on leaving, so that
    // coming back does not start with leftovers.
    EXPECT_EQ(app.screen().attachedHandlers(), 21u);
    ASSERT_TRUE(app.tap("BackButton4"));
    EXPECT_EQ(app.screen().attachedHandlers(), 0u);
    EXPECT_EQ(app.readData(kSettings), record);
}

TEST(SettingsScreen, BackWritesTheWholeRecordAndARestartKeepsIt) {
    SettingsApp app;
    // Entries 0 and 17 are not set by the controls tapped here. Their unusual values show that
    // Back writes the full record and keeps what the screen does not change.
    app.open(recordWith({{0, 4}, {17, 33}}));
    for (const char* control :
         {"HardMaskButton", "ScoreMaskButton", "MusicMaskButton", "BackgroundRightButton",
          "CardHighRightButton", "CardBackLeftButton", "HandMaskButton", "PlayersMaskButton4"})
        ASSERT_TRUE(app.tap(control)) << control;
    ASSERT_TRUE(app.tap("BackButton4"));
    EXPECT_EQ(app.current(), static_cast<int>(ScreenId::Screen2));
    // The eight taps applied to the defaults: for example, the background goes right from 2 to 3,
    // and the card back goes left from 0 round to 9.
    const auto changed =
        recordWith({{0, 4}, {17, 33}, {7, 2}, {9, 201}, {6, 2}, {8, 3}, {4, 1}, {5, 9}, {10, 2}, {18, 1}});
    EXPECT_EQ(app.readData(kSettings), changed);
    app.restart();
    // restart() is followed by the same wait that start() includes, so the start screen is ready
    // for the taps below.
    app.advance(3200);
    EXPECT_EQ(nlohmann::json(app.root().settings.toRecord()), changed);
    app.toMainMenu();
    ASSERT_TRUE(app.tap("SettingsButton"));
    EXPECT_EQ(app.frame("OkScoreButton"), 202);
    EXPECT_EQ(app.y("OkDifficultyButton"), app.y("HardButton") - 3);
}

// Help leaves the disk alone but does not undo the taps: the fields keep difficulty 0 and target
// 201 until the restart reads the old record again.
TEST(SettingsScreen, HelpWritesNothingAndARestartLosesTheChanges) {
    SettingsApp app;
    const auto record = recordWith({});
    app.open(record);
    ASSERT_TRUE(app.tap("EasyMaskButton"));
    ASSERT_TRUE(app.tap("ScoreMaskButton"));
    ASSERT_TRUE(app.tap("HelpButton"));
    EXPECT_EQ(app.current(), static_cast<int>(ScreenId::Screen10));
    EXPECT_EQ(app.screen().attachedHandlers(), 0u);
    EXPECT_EQ(app.readData(kSettings), record);
    EXPECT_EQ(app.root().settings.DifficultyId, 0) << "in force until the app ends";
    EXPECT_EQ(app.root().settings.TotalMachPoints, 201);
    app.restart();
    app.advance(3200);
    EXPECT_EQ(nlohmann::json(app.root().settings.toRecord()), record);
}

TEST(SettingsScreen, AToggleSwitchesTheMascotEverywhereAndSurvivesARestart) {
    SettingsApp app;
    app.open(recordWith({}));
    // The first two toggles belong to this screen and the others to other pages. They must all
    // follow one tap, including those not on show.
    const char* toggles[] = {"ShowZumbel4Button", "ShowZumbel4ButtonNew", "ShowZumbelNew1Button",
                             "ShowZumbelNew2Button", "ShowZumbel6Button"};
    ASSERT_TRUE(app.tap("ShowZumbel4ButtonNew"));
    for (const char* t : toggles)
        EXPECT_EQ(app.frame(t), 1) << t;
    EXPECT_TRUE(app.figure()->visible());
    EXPECT_TRUE(app.figure()->Speaking);
    // Read right after the tap: unlike the settings record, the mascot store does not wait for
    // Back.
    EXPECT_EQ(app.readData("SharedZumbelData")[0], true);
    EXPECT_EQ(app.readData("SharedZumbelData")[1], true);
    EXPECT_EQ(app.screen().attachedHandlers(), 21u) << "the switch changes no handler";
    // The app ends without Back: the mascot store was written at once.
    app.restart();
    app.advance(3200);
    EXPECT_TRUE(app.figure()->visible());
    app.toMainMenu();
    ASSERT_TRUE(app.tap("SettingsButton"));
    EXPECT_EQ(app.frame("ShowZumbel4Button"), 1);
    EXPECT_EQ(app.frame("ShowZumbel4ButtonNew"), 1);
    // Switched on with one toggle and off with the other, which shows that both drive the same
    // state.
    ASSERT_TRUE(app.tap("ShowZumbel4Button"));
    for (const char* t : toggles)
        EXPECT_EQ(app.frame(t), 2) << t;
    EXPECT_FALSE(app.figure()->visible());
    EXPECT_EQ(app.readData("SharedZumbelData")[0], false);
    EXPECT_EQ(app.current(), static_cast<int>(ScreenId::Screen4)) << "the switch changes no screen";
}

// The first step comes after 2000 ms and the nine others 4000 ms apart, so the scene ends 38000 ms
// after entry. open() does not advance the clock after its last tap, so the first delay counts in
// full.
TEST(SettingsScreen, SceneStepsOnTheClockAndEndsAfterTheTenth) {
    SettingsApp app;
    app.open(recordWith({}));
    auto* f = app.figure();
    EXPECT_EQ(f->x(), -150);
    EXPECT_EQ(f->y(), -120);
    struct Step {
        double after;
        const char* label; // null: a mouth and hand pose
        double x, y;
    };
    const Step steps[] = {{2000, "Nok_nok", -150, -120},
                          {4000, "Select_level", 30, 0},
                          {4000, nullptr, 30, -85},
                          {4000, nullptr, 30, 10},
                          {4000, "Come_on", 200, -80},
                          {4000, "Click_here_left_right", 200, -80},
                          {4000, "Click_here_right", 200, 70},
                          {4000, "Hej_pick_a_game", 40, 120},
                          {4000, "Click_here_left", 40, 120},
                          {4000, "Think_about", -150, -120}};
    for (const auto& s : steps) {
        const std::size_t before = f->animations.size();
        app.advance(s.after - 1);
        // Counting the animations catches any remark that comes too early, even one with the same
        // label as the last.
        EXPECT_EQ(f->animations.size(), before) << "too early";
        app.advance(1);
        if (s.label) {
            EXPECT_EQ(app.lastLabel(), s.label);
        } else {
            // A pose step plays no label, so it is recognised by the last changed part and its
            // frame.
            EXPECT_EQ(f->lastChangedPart, 11);
            EXPECT_EQ(f->lastChangeFrames, std::vector<int>{126});
        }
        EXPECT_EQ(f->x(), s.x) << (s.label ? s.label : "pose");
        EXPECT_EQ(f->y(), s.y) << (s.label ? s.label : "pose");
    }
    const auto moves = f->moves;
    // Both values are kept because a step may move the figure without a remark, or speak without
    // moving it.
    const auto said = f->animations.size();
    app.advance(60000);
    EXPECT_EQ(f->moves, moves);
    EXPECT_EQ(f->animations.size(), said);
}

// The setting is tapped at 1000 ms and the remark still comes at 2000. Help is tapped at 5000,
// before Select_level is due at 6000, and the wait runs past the scene's end at 38000.
TEST(SettingsScreen, TappingSettingsKeepsTheSceneAndLeavingEndsIt) {
    SettingsApp app;
    app.open(recordWith({}));
    app.advance(1000);
    ASSERT_TRUE(app.tap("MusicMaskButton"));
    app.advance(1000);
    EXPECT_EQ(app.played("Nok_nok"), 1u) << "a setting's tap leaves the scene running";
    app.advance(3000);
    ASSERT_TRUE(app.tap("HelpButton"));
    app.advance(60000);
    EXPECT_EQ(app.played("Select_level"), 0u);
    EXPECT_EQ(app.played("Think_about"), 0u);
}

TEST(SettingsScreen, LeavingWithinTwoSecondsPlaysNothing) {
    SettingsApp app;
    app.open(recordWith({}));
    // 100 ms before the first remark, so the step is already armed when the screen is left and
    // must do nothing when it comes due.
    app.advance(1900);
    ASSERT_TRUE(app.tap("BackButton4"));
    app.advance(60000);
    EXPECT_EQ(app.played("Nok_nok"), 0u);
}

TEST(SettingsScreen, Screenshots) {
    // The renderer is switched on here because capture() needs a drawn picture; the other tests of
    // this screen run without it.
    SettingsApp app(true);
    app.open(recordWith({{4, 1}, {5, 2}, {8, 3}, {18, 1}, {7, 0}}));
    app.advance(100);
    // Without the variable no file is written, and the test still checks that a picture is drawn
    // and that the language change reaches the controls.
    const char* dir = std::getenv("VORLIK_MENU_SHOTS");
    EXPECT_GT(app.harness().capture()->width(), 0);
    if (dir) {
        EXPECT_TRUE(app.harness().screenshot(std::string(dir) + "/settings-en.png"));
    }
    ASSERT_TRUE(app.tap("BackButton4"));
    // The language is changed on the main menu, and the settings screen is then entered again;
    // frame 2 of its pictures belongs to the second language.
    ASSERT_TRUE(app.tap("ButtonLanguage"));
    ASSERT_TRUE(app.tap("SettingsButton"));
    app.advance(100);
    EXPECT_EQ(app.frame("Screen4Backdrop"), 2);
    EXPECT_EQ(app.frame("EasyButton"), 2);
    if (dir) {
        EXPECT_TRUE(app.harness().screenshot(std::string(dir) + "/settings-sr.png"));
    }
}

} // namespace
