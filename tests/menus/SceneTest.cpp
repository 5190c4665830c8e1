// The mascot's scenes on the start screen, the main menu and the more-games screen: their steps on the
// virtual clock, and how a tap that leaves the screen ends a scene at its next step.
#include "MenuApp.h"
#include "harness/ZumbelStandIn.h"

#include "platform/Stage.h"

#include <gtest/gtest.h>

using shell::ScreenId;

namespace {

// Start-up up to the moment the introduction begins, so the test knows its clock.
void untilIntroduction(MenuApp& app) {
    // Start-up is run by hand because MenuApp::start() waits a fixed 3200 ms and may pass the
    // moment when the introduction begins.
    app.root().RunStartUp();
    // Steps of 1 ms stop the clock on the very millisecond the figures become ready, so later
    // advances count from there. The limit of 6000 keeps a start-up that never finishes from
    // looping for ever, and the assertion after it reports that case.
    for (int i = 0; i < 6000 && !app.root().shell.IsZumbelReady; ++i)
        app.advance(1);
    ASSERT_TRUE(app.root().shell.IsZumbelReady);
}

// For these tests time zero is the start of the introduction, not the start of the app.
class Introduction : public ::testing::Test {
  protected:
    void SetUp() override {
        app.createOnly();
        untilIntroduction(app);
    }
    // Compares the clip's parent with the stage, because the clip can exist without being
    // attached.
    bool starOnStage() {
        auto* star = app.root().controls.StarStartAnimation;
        return star->parent() == &app.harness().stage();
    }
    MenuApp app;
};

// The steps fall at 1000, 4000, 8000, 12000 and 16000 ms. The figure is hidden on a first run, yet
// the scene still drives it, so its labels and positions can be checked.
TEST_F(Introduction, RunsItsStepsAndLeavesTheStillPictureOnAFirstRun) {
    auto* f = testing_support::ZumbelStandIn::of(app.root().pcFigure());
    EXPECT_FALSE(f->visible()) << "the mascot store's defaults keep the figure hidden";
    EXPECT_TRUE(app.harness().isShown("FirstZumbel"));
    EXPECT_TRUE(app.harness().isShown("PlayButton"));
    EXPECT_EQ(f->lastPose, (std::vector<int>{2, 2, 2, 2, 7, 2, 2, 2, 34, 2, 51, 120}));
    EXPECT_TRUE(starOnStage());
    app.advance(1000);
    EXPECT_FALSE(starOnStage());
    EXPECT_EQ(f->lastChangedPart, 4);
    app.advance(3000);
    EXPECT_EQ(app.played("Nok_nok"), 1u);
    // Queued before the advance because the step draws its number when it comes due. 0.4 lies in
    // the middle third of the range from 0 to 1.
    app.random().push(0.4); // the second of three remarks
    app.advance(4000);
    EXPECT_EQ(app.played("Play_with_me"), 1u);
    app.advance(4000);
    EXPECT_EQ(f->x(), 200);
    EXPECT_EQ(app.played("Click_here_left"), 1u);
    app.advance(4000);
    EXPECT_EQ(f->x(), 425);
    EXPECT_EQ(app.played("Come_on_play"), 1u);
    app.advance(30000);
    EXPECT_EQ(app.played("Come_on_play"), 1u) << "the introduction plays once";
}

// The tap comes at 500 ms. The stars still leave at 1000 ms, and the wait runs to 21000 ms, past
// the last remark's time of 16000.
TEST_F(Introduction, ATapEndsItAtItsNextStepButTheStarsStillGo) {
    app.advance(500);
    ASSERT_TRUE(app.tap("MoreGamesButton"));
    EXPECT_TRUE(starOnStage());
    app.advance(500);
    EXPECT_FALSE(starOnStage()) << "the stars leave whatever screen shows";
    app.advance(20000);
    EXPECT_EQ(app.played("Nok_nok"), 0u);
    EXPECT_EQ(app.played("Come_on_play"), 0u);
}

// The clock reaches 5000 ms before MenuButton, past the 4000 ms mark of Nok_nok, so its zero count
// also shows that PlayButton ended the introduction.
TEST_F(Introduction, MenuReturnsToTheStartWithTheReturnSceneAndNoStars) {
    app.advance(1000);
    ASSERT_TRUE(app.tap("PlayButton"));
    app.advance(2000);
    ASSERT_TRUE(app.tap("SinglePlayerNew"));
    app.advance(2000);
    ASSERT_TRUE(app.tap("MenuButton"));
    EXPECT_EQ(app.current(), static_cast<int>(ScreenId::Screen1));
    EXPECT_EQ(app.lastLabel(), "Bored");
    EXPECT_FALSE(starOnStage());
    EXPECT_EQ(app.root().pcFigure()->x(), 425);
    app.advance(4000);
    EXPECT_EQ(app.lastLabel(), "Recreation");
    app.random().push(0.2);
    app.advance(4000);
    EXPECT_EQ(app.lastLabel(), "Let's_play");
    EXPECT_EQ(app.played("Nok_nok"), 0u);
}

// The delays add up to 28100 ms from entering the menu. A null label marks a step that only glides
// the figure, so just its position is checked.
TEST(MainMenuScene, StepsOnTheClockAndEndsAfterTheNinth) {
    MenuApp app;
    app.start();
    app.toMainMenu();
    // Each step's delay from the previous one, with the label and the glide target it must show.
    struct Step {
        double after;
        const char* label;
        double x, y;
    };
    const Step steps[] = {{4000, "Fallow_me", -130, 0},
                          {4100, "Pick_a_game", -70, 100},
                          {4000, "Click_here_right", -100, 130},
                          {1000, nullptr, -130, 80},
                          {1000, nullptr, -90, 30},
                          {2000, "Select_level", -50, -100},
                          {4000, "Click_here_right", -90, -130},
                          {4000, "Uau", -130, 0},
                          {4000, "Let's_play", -130, 0}};
    auto* f = testing_support::ZumbelStandIn::of(app.root().pcFigure());
    app.random().setFallback(0.2); // both closing draws take their second label
    // toMainMenu has already waited 2000 ms of the first step.
    double elapsed = 2000;
    for (const auto& s : steps) {
        // Stops 1 ms short of the step. The first one needs 4000 - 2000 - 1 = 1999 ms because part
        // of its delay has already passed; later steps start from an elapsed time of 0.
        app.advance(s.after - elapsed - 1);
        if (s.label) {
            // This works because no label directly follows itself. Click_here_right occurs twice,
            // but Select_level comes between.
            EXPECT_NE(app.lastLabel(), s.label) << "too early: " << s.label;
        }
        app.advance(1);
        elapsed = 0;
        if (s.label) {
            EXPECT_EQ(app.lastLabel(), s.label);
        }
        EXPECT_EQ(f->x(), s.x) << (s.label ? s.label : "glide");
        EXPECT_EQ(f->y(), s.y) << (s.label ? s.label : "glide");
    }
    // A repeated scene would move the figure again within the next minute and change this value.
    const auto moves = f->moves;
    app.advance(60000);
    EXPECT_EQ(f->moves, moves) << "the scene has ended";
}

// The menu is left at 3000 ms, 1000 ms before the first remark. The wait then passes the times of
// both labels, 4000 and 16100 ms, and the sum is zero only if neither was played.
TEST(MainMenuScene, LeavingTheMenuEndsIt) {
    MenuApp app;
    app.start();
    app.toMainMenu();
    app.advance(1000); // 3000 ms into the menu, before its first remark
    ASSERT_TRUE(app.tap("StatisticsButton"));
    app.advance(30000);
    EXPECT_EQ(app.played("Fallow_me") + app.played("Select_level"), 0u);
}

TEST(MoreGamesScene, EndsAfterItsThirdStep) {
    MenuApp app;
    app.start();
    // Set before the tap, since that starts the scene.
    app.random().setFallback(0.999);
    ASSERT_TRUE(app.tap("MoreGamesButton"));
    // The figure is placed at 240 by the tap itself; the steps follow at 2000, 6000 and 10000 ms.
    auto* f = testing_support::ZumbelStandIn::of(app.root().pcFigure());
    EXPECT_EQ(f->x(), 240);
    app.advance(2000);
    EXPECT_EQ(f->lastChangedPart, 4);
    EXPECT_EQ(f->lastChangeFrames, (std::vector<int>{358}));
    app.advance(4000);
    EXPECT_EQ(f->lastChangedPart, 1);
    app.advance(4000);
    EXPECT_EQ(app.lastLabel(), "Click_here_left");
    EXPECT_EQ(f->x(), -50);
    const auto moves = f->moves;
    app.advance(40000);
    EXPECT_EQ(f->moves, moves);
}

} // namespace
