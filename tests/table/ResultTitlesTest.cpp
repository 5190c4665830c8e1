// The result panels of the two-player table with the real mascot figure standing where the table puts it
// (top centre, half scale): the title, the player's name, the tap hint and both totals stand clear of the
// figure and its speech bubbles, in both languages and for every kind of result. The words follow the
// language. Pictures go to VORLIK_TABLE_SHOTS when it names a folder.
#include "MatchPlay.h"
#include "base/ZumbelDataStore.h"
#include "platform/BitmapData.h"
#include "platform/Rect.h"
#include "shell/MascotSwitch.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

struct PanelCase {
    const char* name;
    int frame; // at background 2
    const char* title;
};

const PanelCase kPanels[] = {
    {"deal", 1, "ResultTitleDeal"},
    {"won", 2, "ResultTitleWon"},
    {"lost", 3, "ResultTitleLost"},
    {"training", 19, "ResultTitleTraining"},
};

// The first pixel inside box that differs between two captures, as "x,y", or empty when none does.
std::string firstDifference(const platform::BitmapData& a, const platform::BitmapData& b,
                            const platform::Rect& box) {
    const int x0 = std::max(0, static_cast<int>(box.x)), y0 = std::max(0, static_cast<int>(box.y));
    const int x1 = std::min(a.width(), static_cast<int>(box.right()) + 1);
    const int y1 = std::min(a.height(), static_cast<int>(box.bottom()) + 1);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (a.getPixel32(x, y) != b.getPixel32(x, y))
                return std::to_string(x) + "," + std::to_string(y);
    return {};
}

class ResultTitles : public ::testing::TestWithParam<int> {};

TEST_P(ResultTitles, StandClearOfTheMascot) {
    const int language = GetParam();
    TableApp app(true, true);
    auto& root = app.root();
    ASSERT_TRUE(root.shell.IsZumbelReady);
    root.shell.LanguageId = language;
    root.captions.SetLanguage(language);
    if (!root.stores.SharedZumbelData->Shown())
        root.mascotSwitch().ZumbelShowing();
    app.newMatch(4, 0.0);
    app.advance(3000);
    auto* figure = root.pcFigure();
    ASSERT_NE(figure, nullptr);
    ASSERT_TRUE(figure->visible());
    EXPECT_NEAR(figure->x(), 263, 0.5);
    EXPECT_NEAR(figure->y(), -45, 0.5);
    auto& c = app.controls();
    const char* dir = std::getenv("VORLIK_TABLE_SHOTS");
    if (dir)
        app.harness().screenshot(std::string(dir) + "/start-overlay" + (language == 1 ? "-en" : "-sr") +
                                 ".png");
    c.StartAnimation.setVisible(false);
    // Remarks the table plays over its results, with their bubbles and gestures.
    const char* remarks[] = {"The_game_is_over", "You_won", "Continue", "Try_again", "Point_for_you"};
    for (const auto& p : kPanels)
        for (const int background : {2, 7}) {
            SCOPED_TRACE(std::string(p.name) + " on background " + std::to_string(background));
            c.Screen6Result.gotoAndStop(p.frame + 3 * (background - 2));
            c.Screen6ResultTexts->Follow();
            c.Screen6Result.setVisible(true);
            c.Screen6Result.bringToFront();
            app.table().matchEnd().showBigTotals();
            const auto* title = c.Screen6ResultTexts->shownTitle();
            ASSERT_NE(title, nullptr);
            EXPECT_EQ(title->name(), p.title);
            EXPECT_EQ(title->currentFrame(), language);
            std::vector<const platform::DisplayObject*> words{title, &c.MatchPointsPlayer0,
                                                              &c.MatchPointsPlayer1};
            for (const auto* label : c.Screen6ResultTexts->labels()) {
                EXPECT_TRUE(label->visible());
                EXPECT_EQ(label->currentFrame(), language);
                words.push_back(label);
            }
            for (const char* remark : remarks) {
                figure->SpecialAnimation(remark);
                for (int step = 0; step < 4; ++step) {
                    app.advance(400);
                    const auto shown = app.harness().capture();
                    figure->setVisible(false);
                    const auto hidden = app.harness().capture();
                    figure->setVisible(true);
                    ASSERT_TRUE(shown && hidden);
                    for (const auto* word : words)
                        EXPECT_EQ(firstDifference(*shown, *hidden, word->boundsIn(&app.harness().stage())),
                                  "")
                            << word->name() << " during " << remark;
                }
            }
            if (dir && background == 2)
                app.harness().screenshot(std::string(dir) + "/result-" + p.name +
                                         (language == 1 ? "-en" : "-sr") + ".png");
        }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, ResultTitles, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& p) {
                             return p.param == 1 ? "English" : "Serbian";
                         });

} // namespace
