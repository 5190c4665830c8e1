// The four-player table's ways off, the close of a deal and the match end.
#include "FourPlayerApp.h"
#include "table/DealEnd.h"
#include "table/RemarkPicker.h"
#include "table/TableCommentary.h"
#include "table/TableRemarks.h"

#include <gtest/gtest.h>

using rules::CardMode;
using table::MainMode;

namespace {
std::vector<std::pair<double, double>> positions(FourPlayerApp& app) {
    std::vector<std::pair<double, double>> out;
    for (int p = 0; p < 52; ++p)
        out.emplace_back(app.card(p).x(), app.card(p).y());
    return out;
}
} // namespace

struct ExitCase {
    const char* name;
    int first;
    MainMode during;
};
class FourPlayerExit : public ::testing::TestWithParam<ExitCase> {};

// Exit at any moment: the main menu, every card off the table and still, nothing counted or stored.
TEST_P(FourPlayerExit, LeavesAndNothingMovesOrIsStored) {
    const auto c = GetParam();
    FourPlayerApp app;
    app.newMatch4(1, 1, c.first);
    const auto stores = app.storeBytes();
    app.tap(app.c4().StartAnimation);
    ASSERT_TRUE(app.runUntil([&] { return app.c4().Exit7Button.visible(); }, 10000));
    if (c.during == MainMode::FinishedMove) {
        ASSERT_TRUE(app.runUntil([&] { return app.mode() == MainMode::WaitForClick; }, 10000));
        app.lay4();
        ASSERT_EQ(app.mode(), MainMode::FinishedMove);
        app.advance(40);
    } else if (c.during == MainMode::Robot) {
        ASSERT_TRUE(app.runUntil([&] { return app.mode() == MainMode::Robot; }, 10000));
        app.advance(1200);
    }
    ASSERT_EQ(app.mode(), c.during);
    ASSERT_TRUE(app.tap(app.c4().Exit7Button));
    EXPECT_EQ(app.mode(), MainMode::Menu);
    EXPECT_TRUE(app.root().screens().isVisible(shell::ScreenId::Screen2));
    const auto still = positions(app);
    for (const auto& [x, y] : still)
        EXPECT_DOUBLE_EQ(y, -300);
    app.advance(20000);
    EXPECT_EQ(positions(app), still);
    EXPECT_EQ(app.storeBytes(), stores);
    EXPECT_FALSE(app.c4().StartAnimation.visible() && app.c4().StartAnimation.currentFrame() == 2);
}

INSTANTIATE_TEST_SUITE_P(Moments, FourPlayerExit,
                         ::testing::Values(ExitCase{"WhileDealing", 0, MainMode::Mixing},
                                           ExitCase{"InTheHumansMove", 0, MainMode::FinishedMove},
                                           ExitCase{"InAComputerMove", 1, MainMode::Robot}),
                         [](const auto& p) { return std::string(p.param.name); });

struct WholeDealCase {
    const char* name;
    int playersMode;
    bool takes;
};
class FourPlayerWholeDeal : public ::testing::TestWithParam<WholeDealCase> {};

// A whole deal: twelve moves a seat, every card to a seat, the deck's points and the bonus on the totals,
// four piles and the board of the mode.
TEST_P(FourPlayerWholeDeal, EveryCardAndPointAccountedFor) {
    const auto c = GetParam();
    FourPlayerApp app;
    app.newMatch4(c.playersMode, 1, 1, true);
    ASSERT_TRUE(app.startDeal4());
    std::array<int, 4> moves{};
    int lastMoveId = app.state().MoveId;
    int mover = app.state().CurrentPlayer;
    ASSERT_TRUE(app.play4([&] { c.takes ? app.take4() : app.lay4(); },
                          [&] {
                              if (app.state().MoveId != lastMoveId) {
                                  ++moves[static_cast<std::size_t>(mover)];
                                  lastMoveId = app.state().MoveId;
                              }
                              mover = app.state().CurrentPlayer;
                              return app.c4().AfterPlayButton7.visible();
                          },
                          2000000, false));
    auto& t = app.state();
    int cards = 0;
    for (int s = 0; s < 4; ++s) {
        cards += t.EndNumberOfCards[static_cast<std::size_t>(s)];
        EXPECT_EQ(t.EndNumberOfCards[static_cast<std::size_t>(s)], static_cast<int>(app.takenBy(s).size()));
    }
    EXPECT_EQ(cards, 52);
    int game = 0, match = 0, tablas = 0;
    for (std::size_t s = 0; s < 4; ++s) {
        game += t.GamePoints[s];
        match += t.MatchPoints[s];
        tablas += t.TablePoints[s];
        EXPECT_EQ(t.MatchPoints[s], t.GamePoints[s] + t.TablePoints[s]);
    }
    const int bonus = t.WhoTakesMaxCards >= 0 ? 3 : 0;
    EXPECT_EQ(game, 22 + bonus);
    EXPECT_EQ(match, 22 + bonus + tablas);
    auto& board = c.playersMode == 2 ? app.c4().Screen7DoubleResult : app.c4().Screen7x4Result;
    EXPECT_TRUE(board.visible());
    EXPECT_EQ(board.currentFrame(), 1 + 5 * (app.root().settings.BackgroundId - 2));
    EXPECT_EQ(app.c4().Player7x4Plus3.currentFrame(), bonus ? 2 + 36 * t.WhoTakesMaxCards : 146);
    EXPECT_TRUE(app.c4().Exit7Button.visible());
    // 48 moves, twelve by each seat.
    for (const int m : moves)
        EXPECT_EQ(m, 12);
}

INSTANTIATE_TEST_SUITE_P(Modes, FourPlayerWholeDeal,
                         ::testing::Values(WholeDealCase{"IndividualLays", 1, false},
                                           WholeDealCase{"IndividualTakes", 1, true},
                                           WholeDealCase{"PairsTakes", 2, true}),
                         [](const auto& p) { return std::string(p.param.name); });
