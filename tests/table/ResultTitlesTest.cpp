// The result panels of the two-player table and the result boards of the four-player table, with the real
// mascot figure standing where each table puts it (at the top, half scale): the title, the seat names, the
// tap hint and the totals stand clear of the figure and its speech bubbles, in both languages and for every
// kind of result. The words follow the language. Pictures go to VORLIK_TABLE_SHOTS when it names a folder.
#include "FourPlayerApp.h"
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

// Through remarks the table plays over its results, with their bubbles and gestures, the pixels of
// every word are the same with the figure shown as with it hidden.
void expectClearOfTheFigure(TableApp& app, shell::Figure& figure,
                            const std::vector<const platform::DisplayObject*>& words) {
    const char* remarks[] = {"The_game_is_over", "You_won", "Continue", "Try_again", "Point_for_you"};
    for (const char* remark : remarks) {
        figure.SpecialAnimation(remark);
        for (int step = 0; step < 4; ++step) {
            app.advance(400);
            const auto shown = app.harness().capture();
            figure.setVisible(false);
            const auto hidden = app.harness().capture();
            figure.setVisible(true);
            ASSERT_TRUE(shown && hidden);
            for (const auto* word : words)
                EXPECT_EQ(firstDifference(*shown, *hidden, word->boundsIn(&app.harness().stage())), "")
                    << word->name() << " during " << remark;
        }
    }
}

// The shown title and labels of a panel are those of the kind and the language.
void expectWords(const table::PanelTexts& texts, const char* title, int language,
                 std::vector<const platform::DisplayObject*>& words) {
    const auto* shown = texts.shownTitle();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->name(), title);
    EXPECT_EQ(shown->currentFrame(), language);
    words.push_back(shown);
    for (const auto* label : texts.labels()) {
        EXPECT_TRUE(label->visible()) << label->name();
        EXPECT_EQ(label->currentFrame(), language) << label->name();
        words.push_back(label);
    }
}

// The loaded figure shown, and every caption in the language.
void showInLanguage(TableApp& app, int language) {
    auto& root = app.root();
    ASSERT_TRUE(root.shell.IsZumbelReady);
    root.shell.LanguageId = language;
    root.captions.SetLanguage(language);
    if (!root.stores.SharedZumbelData->Shown())
        root.mascotSwitch().ZumbelShowing();
}

std::string languageName(const ::testing::TestParamInfo<int>& p) {
    return p.param == 1 ? "English" : "Serbian";
}

class ResultTitles : public ::testing::TestWithParam<int> {};

TEST_P(ResultTitles, StandClearOfTheMascot) {
    const int language = GetParam();
    TableApp app(true, true);
    auto& root = app.root();
    ASSERT_NO_FATAL_FAILURE(showInLanguage(app, language));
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
    for (const auto& p : kPanels)
        for (const int background : {2, 7}) {
            SCOPED_TRACE(std::string(p.name) + " on background " + std::to_string(background));
            c.Screen6Result.gotoAndStop(p.frame + 3 * (background - 2));
            c.Screen6ResultTexts->Follow();
            c.Screen6Result.setVisible(true);
            c.Screen6Result.bringToFront();
            app.table().matchEnd().showBigTotals();
            std::vector<const platform::DisplayObject*> words{&c.MatchPointsPlayer0, &c.MatchPointsPlayer1};
            expectWords(*c.Screen6ResultTexts, p.title, language, words);
            expectClearOfTheFigure(app, *figure, words);
            if (dir && background == 2)
                app.harness().screenshot(std::string(dir) + "/result-" + p.name +
                                         (language == 1 ? "-en" : "-sr") + ".png");
        }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, ResultTitles, ::testing::Values(1, 2), languageName);

struct BoardCase {
    const char* name;
    int playersMode; // 1 individual, 2 pairs
    int winner;      // -1 the deal result
    const char* title;
};

const BoardCase kBoards[] = {
    {"deal", 1, -1, "ResultTitleDeal"},
    {"won", 1, 0, "ResultTitleWon"},
    {"lost-to-right", 1, 1, "ResultTitleLost"},
    {"lost-to-left", 1, 3, "ResultTitleLost"},
    {"pairs-deal", 2, -1, "ResultTitleDeal"},
    {"pair-won", 2, 0, "ResultTitlePairWon"},
    {"pair-won-by-top", 2, 2, "ResultTitlePairWon"},
    {"pair-lost", 2, 1, "ResultTitleLost"},
};

class FourPlayerBoards : public ::testing::TestWithParam<int> {};

TEST_P(FourPlayerBoards, StandClearOfTheMascot) {
    const int language = GetParam();
    FourPlayerApp app(true, true);
    auto& root = app.root();
    ASSERT_NO_FATAL_FAILURE(showInLanguage(app, language));
    const char* dir = std::getenv("VORLIK_TABLE_SHOTS");
    int mode = 0;
    shell::Figure* figure = nullptr;
    for (const auto& b : kBoards) {
        if (b.playersMode != mode) {
            mode = b.playersMode;
            app.newMatch4(mode);
            app.advance(3000);
            figure = root.pcFigure();
            ASSERT_NE(figure, nullptr);
            ASSERT_TRUE(figure->visible());
            EXPECT_NEAR(figure->x(), 400, 0.5);
            EXPECT_NEAR(figure->y(), -50, 0.5);
            app.c4().StartAnimation.setVisible(false);
        }
        auto& c = app.c4();
        auto& board = mode == 2 ? c.Screen7DoubleResult : c.Screen7x4Result;
        auto& texts = mode == 2 ? *c.Screen7DoubleResultTexts : *c.Screen7x4ResultTexts;
        for (const int background : {2, 7}) {
            SCOPED_TRACE(std::string(b.name) + " on background " + std::to_string(background));
            board.gotoAndStop((b.winner < 0 ? 1 : 2 + b.winner) + 5 * (background - 2));
            c.FollowBoards();
            board.setVisible(true);
            board.bringToFront();
            app.four().matchEnd().showBigTotals();
            std::vector<const platform::DisplayObject*> words(c.MatchPointsPlayerx4.begin(),
                                                              c.MatchPointsPlayerx4.end());
            expectWords(texts, b.title, language, words);
            EXPECT_EQ(texts.labels().size(), 5u) << "the tap hint and four seat names";
            expectClearOfTheFigure(app, *figure, words);
            if (dir && background == 2)
                app.harness().screenshot(std::string(dir) + "/board-" + b.name +
                                         (language == 1 ? "-en" : "-sr") + ".png");
        }
        board.setVisible(false);
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, FourPlayerBoards, ::testing::Values(1, 2), languageName);

// The pairs' names on the four-player table's score rail speak the language, as every caption does, and
// show only with the pairs picture.
TEST(FourPlayerRail, PairNamesFollowTheLanguage) {
    FourPlayerApp app(true);
    auto& root = app.root();
    const char* dir = std::getenv("VORLIK_TABLE_SHOTS");
    const platform::Rect rail{4, 360, 112, 116};
    std::shared_ptr<platform::BitmapData> shots[2];
    for (const int language : {1, 2}) {
        SCOPED_TRACE(language == 1 ? "English" : "Serbian");
        root.shell.LanguageId = language;
        root.captions.SetLanguage(language);
        app.newMatch4(2);
        app.c4().StartAnimation.setVisible(false);
        for (const char* name : {"PairNameOurs", "PairNameTheirs"}) {
            auto* label = app.harness().findAs<platform::Clip>(name);
            ASSERT_NE(label, nullptr) << name;
            EXPECT_TRUE(app.harness().isShown(*label)) << name;
            EXPECT_EQ(label->currentFrame(), language) << name;
        }
        shots[language - 1] = app.harness().capture();
        ASSERT_TRUE(shots[language - 1]);
        if (dir)
            app.harness().screenshot(std::string(dir) + "/pairs-rail" + (language == 1 ? "-en" : "-sr") +
                                     ".png");
    }
    EXPECT_NE(firstDifference(*shots[0], *shots[1], rail), "") << "the rail looks the same in both languages";
    app.newMatch4(1);
    for (const char* name : {"PairNameOurs", "PairNameTheirs"})
        EXPECT_FALSE(app.harness().isShown(name)) << name;
}

} // namespace
