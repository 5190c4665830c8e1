// The help text stays whole while the real mascot walks across it: while the help screen shows, its lines
// lie above the figure on a translucent backing, so the pixels of the lines are the same with the figure
// at each of its stops as with the figure hidden, and the figure still shows through. Leaving the screen
// gives the usual stacking back: the text inside the screen, the figure on top of the stage. Pictures go to
// VORLIK_MENU_SHOTS when it names a folder.
#include "MenuApp.h"

#include "mascot/QW_Zumbel.h"
#include "platform/BitmapData.h"
#include "platform/Container.h"
#include "platform/TextField.h"
#include "shell/HelpScreen.h"
#include "shell/MascotSwitch.h"

#include <cstdlib>
#include <gtest/gtest.h>

using shell::ScreenId;

namespace {

// The game with the real figures, which draw in screenshots.
class RealFigureApp : public harness::GameApp {
  public:
    RealFigureApp() : GameApp(options(), std::make_unique<harness::QueueRandom>()) {}
    shell::GameRoot& startReady() {
        start();
        for (int i = 0; i < 400 && !root().shell.IsZumbelReady; ++i)
            advance(50);
        return root();
    }

  private:
    static Options options() {
        Options o;
        o.tag = "help";
        o.renderer = true;
        o.onCreate = [](shell::GameRoot& root) {
            root.figures().setFactory([&root](const std::string& list) {
                return std::make_unique<mascot::QW_Zumbel>(mascot::ZumbelContext::from(root.rt), list);
            });
        };
        return o;
    }
};

shell::HelpScreen& helpScreen(shell::GameRoot& root) {
    return root.screens().pageAs<shell::HelpScreen>(ScreenId::Screen10);
}

struct Stop {
    const char* name;
    double afterMs; // since the previous stop
    double x;       // where the figure stands
};
// Entry glides to the left stop; the scene then walks right after 8 s and back after another 4 s.
const Stop kStops[] = {{"left", 3500, -100}, {"right", 8000, 300}, {"left-again", 4000, -100}};

class HelpLegibility : public ::testing::TestWithParam<int> {};

TEST_P(HelpLegibility, LinesStayWholeAtEveryStopOfTheMascot) {
    const int language = GetParam();
    RealFigureApp app;
    auto& root = app.startReady();
    ASSERT_TRUE(root.shell.IsZumbelReady);
    if (!root.stores.SharedZumbelData->Shown())
        root.mascotSwitch().ZumbelShowing();
    root.shell.LanguageId = language;
    root.captions.SetLanguage(language);
    auto* figure = root.pcFigure();
    ASSERT_NE(figure, nullptr);
    // Its remarks' speech bubbles are drawn over everything by design, so here it walks and gestures
    // without a word.
    figure->Speaking = false;
    app.advance(6000);
    ASSERT_TRUE(app.harness().tap("HowToPlayButton"));
    auto& help = *root.HelpText;
    auto& layer = helpScreen(root).TextLayer;
    auto& stage = app.stage();
    const char* dir = std::getenv("VORLIK_MENU_SHOTS");
    for (const auto& stop : kStops) {
        SCOPED_TRACE(stop.name);
        app.advance(stop.afterMs);
        ASSERT_NEAR(figure->x(), stop.x, 0.5);
        ASSERT_TRUE(figure->visible());
        // The figure has just brought itself to the top of the stage; the text stays above it.
        EXPECT_EQ(stage.getChildAt(stage.numChildren() - 1), &layer);
        EXPECT_EQ(stage.getChildIndex(*figure), stage.numChildren() - 2);
        const auto shown = app.harness().capture();
        if (dir)
            app.harness().screenshot(std::string(dir) + "/help-" + stop.name +
                                     (language == 1 ? "-en" : "-sr") + ".png");
        figure->setVisible(false);
        const auto hidden = app.harness().capture();
        help.setVisible(false);
        const auto bare = app.harness().capture();
        help.setVisible(true);
        figure->setVisible(true);
        ASSERT_TRUE(shown && hidden && bare);
        // The text's own pixels where the figure stands: full white glyph cores, which the text alone
        // puts there.
        const auto box = figure->boundsIn(&stage);
        int textPixels = 0, changed = 0, showsThrough = 0;
        const int x0 = std::max(0, static_cast<int>(box.x)), y0 = std::max(0, static_cast<int>(box.y));
        const int x1 = std::min(800, static_cast<int>(box.right())),
                  y1 = std::min(480, static_cast<int>(box.bottom()));
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const std::uint32_t h = hidden->getPixel32(x, y) & 0xffffff;
                if ((shown->getPixel32(x, y) & 0xffffff) != h)
                    ++showsThrough;
                if (h != 0xffffff || (bare->getPixel32(x, y) & 0xffffff) == h)
                    continue;
                ++textPixels;
                if ((shown->getPixel32(x, y) & 0xffffff) != h)
                    ++changed;
            }
        EXPECT_GT(textPixels, 500) << "the figure stands behind lines of text";
        EXPECT_EQ(changed, 0) << "of " << textPixels << " text pixels";
        EXPECT_GT(showsThrough, 2000) << "the figure shows through the backing";
    }
    // The way out gives the usual stacking back: the text inside the screen, and the figure on top of the
    // stage again at its next move.
    ASSERT_TRUE(app.harness().tap("Back10Button"));
    EXPECT_TRUE(root.screens().isVisible(ScreenId::Screen2));
    EXPECT_EQ(layer.parent(), &helpScreen(root).container());
    EXPECT_FALSE(layer.staysOnTop());
    EXPECT_EQ(help.parent(), &layer);
    figure->SpecialAnimation("Recreation");
    EXPECT_EQ(stage.getChildAt(stage.numChildren() - 1), figure);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, HelpLegibility, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& p) {
                             return p.param == 1 ? "English" : "Serbian";
                         });

// However the screen is left, and whichever screen comes next, the text goes back into it.
TEST(HelpLegibility, EveryWayOutGivesTheUsualStackingBack) {
    struct Way {
        const char* name;
        std::function<void(MenuApp&)> leave;
        ScreenId next;
    };
    const Way ways[] = {
        {"Back", [](MenuApp& a) { a.tap("Back10Button"); }, ScreenId::Screen2},
        {"the Back key",
         [](MenuApp& a) {
             a.pressBack();
             a.advance(300);
         },
         ScreenId::Screen9},
        {"another screen entered", [](MenuApp& a) { a.root().screens().GoToScreen9(); }, ScreenId::Screen9},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        MenuApp app;
        auto& root = app.start();
        ASSERT_TRUE(app.tap("HowToPlayButton"));
        auto& layer = helpScreen(root).TextLayer;
        ASSERT_EQ(layer.parent(), &app.stage());
        ASSERT_TRUE(layer.staysOnTop());
        EXPECT_TRUE(app.harness().isShown("HelpText"));
        way.leave(app);
        EXPECT_TRUE(root.screens().isVisible(way.next));
        EXPECT_EQ(layer.parent(), &helpScreen(root).container());
        EXPECT_FALSE(layer.staysOnTop());
        EXPECT_FALSE(app.harness().isShown("HelpText"));
        // Entered again, it lies above the figure again.
        root.screens().GoToScreen10();
        EXPECT_EQ(layer.parent(), &app.stage());
        EXPECT_EQ(app.stage().getChildAt(app.stage().numChildren() - 1), &layer);
    }
}

} // namespace
