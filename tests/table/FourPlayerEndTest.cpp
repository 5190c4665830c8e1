// The four-player table's ways off, the close of a deal and the match end.
#include "FourPlayerApp.h"
#include "table/DealEnd.h"
#include "table/RemarkPicker.h"
#include "table/TableCommentary.h"
#include "table/TableRemarks.h"
#include "table/rules/CommentScore.h"
#include "table/rules/MatchTarget.h"

#include <cstdlib>
#include <gtest/gtest.h>

using rules::CardMode;
using table::MainMode;

namespace {
// Coordinates in deck order, so that two snapshots can be compared as a whole and a single moved
// card shows up.
std::vector<std::pair<double, double>> positions(FourPlayerApp& app) {
    std::vector<std::pair<double, double>> out;
    for (int p = 0; p < 52; ++p)
        out.emplace_back(app.card(p).x(), app.card(p).y());
    return out;
}
} // namespace

// `first` is the seat that opens and `during` is the mode the table must be in when Exit is
// tapped.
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
    // Taken after the match has been set up, so only what the deal and the Exit write would show
    // as a difference.
    const auto stores = app.storeBytes();
    // The overlay is tapped directly because startDeal4 runs on to the first turn and would skip
    // the Mixing case.
    app.tap(app.c4().StartAnimation);
    // Exit already shows while the cards are being dealt, so the Mixing case needs no further
    // waiting.
    ASSERT_TRUE(app.runUntil([&] { return app.c4().Exit7Button.visible(); }, 10000));
    if (c.during == MainMode::FinishedMove) {
        ASSERT_TRUE(app.runUntil([&] { return app.mode() == MainMode::WaitForClick; }, 10000));
        app.lay4();
        ASSERT_EQ(app.mode(), MainMode::FinishedMove);
        // 40 ms into the move the laid card is still on its way, so Exit has a running animation
        // to stop.
        app.advance(40);
    } else if (c.during == MainMode::Robot) {
        // Seat 1 opens in this case, so the first turn belongs to a computer seat. The 1200 ms
        // then lead into the middle of its move.
        ASSERT_TRUE(app.runUntil([&] { return app.mode() == MainMode::Robot; }, 10000));
        app.advance(1200);
    }
    // Checked again after the advance, since a move that had already ended would leave the wrong
    // moment under test.
    ASSERT_EQ(app.mode(), c.during);
    ASSERT_TRUE(app.tap(app.c4().Exit7Button));
    EXPECT_EQ(app.mode(), MainMode::Menu);
    EXPECT_TRUE(app.root().screens().isVisible(shell::ScreenId::Screen2));
    // Leaving puts the cards at y -300 at once. The snapshot is then compared after 20 seconds, in
    // which a timer left running would move something.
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

// playersMode is 1 for individual play and 2 for pairs; `takes` chooses between take4 and lay4 for
// the human's turns.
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
    // Seat 1 opens and play is fast, so the computer seats move before the human has had a turn.
    app.newMatch4(c.playersMode, 1, 1, true);
    ASSERT_TRUE(app.startDeal4());
    std::array<int, 4> moves{};
    // Moves are counted from outside: a change of MoveId between two polls means that one move has
    // ended.
    int lastMoveId = app.state().MoveId;
    // By the time a new MoveId is seen, the turn may already have passed on. The mover is
    // therefore the seat that was current at the poll before.
    int mover = app.state().CurrentPlayer;
    // The last argument is false so that play4 does not tap Play, which would start the next deal
    // before the totals are read.
    ASSERT_TRUE(app.play4([&] { c.takes ? app.take4() : app.lay4(); },
                          [&] {
                              if (app.state().MoveId != lastMoveId) {
                                  ++moves[static_cast<std::size_t>(mover)];
                                  lastMoveId = app.state().MoveId;
                              }
                              // Must come after the count above. Updated first, it would credit
                              // the move to the seat that follows.
                              mover = app.state().CurrentPlayer;
                              return app.c4().AfterPlayButton7.visible();
                          },
                          2000000, false));
    auto& t = app.state();
    int cards = 0;
    for (int s = 0; s < 4; ++s) {
        cards += t.EndNumberOfCards[static_cast<std::size_t>(s)];
        // The counts kept by the table are compared with a fresh count of the cards by their Mode.
        EXPECT_EQ(t.EndNumberOfCards[static_cast<std::size_t>(s)], static_cast<int>(app.takenBy(s).size()));
    }
    EXPECT_EQ(cards, 52);
    int game = 0, match = 0, tablas = 0;
    for (std::size_t s = 0; s < 4; ++s) {
        game += t.GamePoints[s];
        match += t.MatchPoints[s];
        tablas += t.TablePoints[s];
        // Holds because this is the first deal, with nothing carried over in MatchPoints.
        EXPECT_EQ(t.MatchPoints[s], t.GamePoints[s] + t.TablePoints[s]);
    }
    // WhoTakesMaxCards is -1 when no one holds the most cards, and the deal is then worth 22
    // points instead of 25.
    const int bonus = t.WhoTakesMaxCards >= 0 ? 3 : 0;
    EXPECT_EQ(game, 22 + bonus);
    EXPECT_EQ(match, 22 + bonus + tablas);
    // Pairs mode has a board of its own, but both boards number their frames alike.
    auto& board = c.playersMode == 2 ? app.c4().Screen7DoubleResult : app.c4().Screen7x4Result;
    EXPECT_TRUE(board.visible());
    // Each background has five frames: the deal result first, then those for the match end.
    // Background 2 gives frame 1 and background 3 gives frame 6.
    EXPECT_EQ(board.currentFrame(), 1 + 5 * (app.root().settings.BackgroundId - 2));
    // The flight rests at 2, 38, 74 or 110 for seats 0 to 3, and at 146 when nobody gets the
    // bonus.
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

// Pictures of the four-player table for a person to look at, written only when VORLIK_TABLE_SHOTS names a
// folder; otherwise the test checks that a dealt table and a board draw.
TEST(FourPlayerShots, DealtTablesResultsAndMatchEnds) {
    // Null when the variable is not set, and then `shot` writes nothing.
    const char* dir = std::getenv("VORLIK_TABLE_SHOTS");
    for (const int playersMode : {1, 2}) {
        FourPlayerApp app(true);
        auto shot = [&](const std::string& name) {
            if (dir)
                app.harness().screenshot(std::string(dir) + "/" + name + ".png");
        };
        const std::string mode = playersMode == 1 ? "individual" : "pairs";
        app.newMatch4(playersMode, 1, 0);
        ASSERT_TRUE(app.startDeal4());
        app.advance(300);
        shot("x4-" + mode + "-dealt");
        // Runs with or without a folder, so drawing the dealt table is tested on each run.
        ASSERT_TRUE(app.harness().capture());
        // Fast play is switched on only after the picture of the dealt table, to shorten the rest
        // of the deal.
        app.root().settings.ShowHandId = 2;
        ASSERT_TRUE(app.play4([&] { app.take4(); }, [&] { return app.c4().AfterPlayButton7.visible(); },
                              2000000, false));
        app.advance(500);
        shot("x4-deal-result-" + mode);
        if (playersMode == 1) {
            for (const int seat : {0, 2}) {
                // The match end is called directly, which saves playing on to the target. Seat 0
                // gives the human's winning board and seat 2 a losing one.
                app.four().matchEnd().WinnerInThisMatchx4(seat);
                app.advance(500);
                shot(seat == 0 ? "x4-match-won" : "x4-match-lost");
            }
        }
    }
}

// The counts must add up to 52. `holder` is a seat in pairs mode too, and -1 means no bonus.
struct BonusCase {
    const char* name;
    bool pairs;
    std::array<int, 4> counts;
    int holder;
};
class FourPlayerBonus : public ::testing::TestWithParam<BonusCase> {};

// The close of a deal from a table already swept: the holder by seat or by pair, its three points, the
// flight's frame, and every seat's pile along its row (a single card at the row's start).
TEST_P(FourPlayerBonus, HolderPointsAndPiles) {
    const auto c = GetParam();
    FourPlayerApp app;
    app.newMatch4(c.pairs ? 2 : 1, 1, 0);
    ASSERT_TRUE(app.startDeal4());
    auto& t = app.state();
    int pos = 0;
    // Each seat gets a run of neighbouring positions. With counts 25, 0, 26 and 1, seat 0 has 0 to
    // 24, seat 2 has 25 to 50 and seat 3 has only 51.
    for (int seat = 0; seat < 4; ++seat)
        for (int k = 0; k < c.counts[static_cast<std::size_t>(seat)]; ++k)
            app.card(pos++).Mode = rules::takenMode(seat);
    ASSERT_EQ(pos, 52);
    // An empty table leaves nothing to sweep, so the close goes straight to the bonus and the
    // piles.
    t.TableCards.clear();
    const auto before = t.MatchPoints;
    app.four().dealEnd().AllCardsAreDroped();
    EXPECT_EQ(t.WhoTakesMaxCards, c.holder);
    EXPECT_EQ(app.c4().Player7x4Plus3.currentFrame(), c.holder >= 0 ? 2 + 36 * c.holder : 146);
    // In pairs mode too, the three points go to the holder's own total and the partner's stays as
    // it was.
    for (std::size_t s = 0; s < 4; ++s)
        EXPECT_EQ(t.MatchPoints[s], before[s] + (static_cast<int>(s) == c.holder ? 3 : 0)) << s;
    // Seats 0 and 2 share picture 0, seats 1 and 3 picture 1. It shows the sum of both partners'
    // totals, again one frame ahead because frame 1 stands for zero.
    if (c.pairs && c.holder >= 0) {
        EXPECT_EQ(t.PairPointsPicture[static_cast<std::size_t>(c.holder % 2)]->currentFrame(),
                  t.MatchPoints[static_cast<std::size_t>(c.holder % 2)] +
                      t.MatchPoints[static_cast<std::size_t>(c.holder % 2 + 2)] + 1);
    }
    EXPECT_FALSE(app.c4().Exit7Button.visible());
    EXPECT_TRUE(app.c4().TotalMaskPicture.visible());
    // Pile ends: seat 0 x 146 to 651 at y 406, seat 1 y 262 to 112 at x 800 turned, seat 2 x 651 to 146
    // at y -34, seat 3 y 112 to 262 at x 0 turned.
    const double firstAlong[4] = {146, 262, 651, 112};
    // Where the card with the highest position in each pile must lie; the cards between the two
    // ends are not checked.
    const double lastAlong[4] = {651, 112, 146, 262};
    // A lone card of seats 1 to 3 lies where a longer pile has its last card, and seat 0's where
    // the first one lies. In these cases only seat 3 has a lone card, at y 262.
    const double single[4] = {146, 112, 146, 262};
    pos = 0;
    for (int seat = 0; seat < 4; ++seat) {
        const int n = c.counts[static_cast<std::size_t>(seat)];
        // Without a card of its own, this seat would be checked against the first card of the next
        // one.
        if (n == 0)
            continue;
        // Seats 1 and 3 sit at the sides: their cards are turned by 90 degrees and their piles run
        // along y instead of x.
        const bool side = seat % 2 == 1;
        auto along = [&](int p) { return side ? app.card(p).y() : app.card(p).x(); };
        auto& first = app.card(pos);
        EXPECT_DOUBLE_EQ(first.rotation(), side ? 90 : 0);
        // The coordinate across the row, which is fixed for each seat.
        EXPECT_DOUBLE_EQ(side ? first.x() : first.y(), seat == 0   ? 406
                                                       : seat == 1 ? 800
                                                       : seat == 2 ? -34
                                                                   : 0);
        if (n == 1) {
            EXPECT_DOUBLE_EQ(along(pos), single[seat]) << seat;
        } else {
            EXPECT_DOUBLE_EQ(along(pos), firstAlong[seat]) << seat;
            EXPECT_DOUBLE_EQ(along(pos + n - 1), lastAlong[seat]) << seat;
        }
        // Moves on to the first position of the next seat's run.
        pos += n;
    }
    // The deal result 1500 ms later; taps before it are swallowed.
    app.advance(1499);
    EXPECT_FALSE(app.four().matchEnd().board().visible());
    app.advance(1);
    EXPECT_TRUE(app.four().matchEnd().board().visible());
    EXPECT_TRUE(app.c4().AfterPlayButton7.visible());
    // Play: the next deal, one seat on.
    ASSERT_TRUE(app.tap(app.c4().AfterPlayButton7));
    // Seat 0 opened this deal, so seat 1 opens the next.
    EXPECT_EQ(t.FirstPlayer, 1);
    EXPECT_EQ(app.mode(), MainMode::Mixing);
    // The mascot toggle and the shown Exit answer before the next deal's opening cards have landed.
    const int toggle = app.c4().ShowZumbel7Button.currentFrame();
    app.harness().tapDirect("ShowZumbel7Button");
    EXPECT_NE(app.c4().ShowZumbel7Button.currentFrame(), toggle);
    // The close had hidden Exit. It has to be back as soon as the new deal starts.
    EXPECT_TRUE(app.c4().Exit7Button.visible());
    ASSERT_TRUE(app.tap(app.c4().Exit7Button));
    EXPECT_TRUE(app.root().screens().isVisible(shell::ScreenId::Screen2));
}

// A shared top count gives no bonus between single seats, as with 20 and 20. In pairs the
// partners' counts are added first: 14 + 14 beats 12 + 12, and the bonus then goes to the partner
// with more cards, or to the lower seat when both have 14. Pairs level at 26 get nothing.
INSTANTIATE_TEST_SUITE_P(Counts, FourPlayerBonus,
                         ::testing::Values(BonusCase{"Level", false, {13, 13, 13, 13}, -1},
                                           BonusCase{"TwoShareTheMost", false, {20, 20, 6, 6}, -1},
                                           BonusCase{"SeatZero", false, {14, 13, 13, 12}, 0},
                                           BonusCase{"SeatThree", false, {10, 12, 12, 18}, 3},
                                           BonusCase{"SeatOneEmptyAndASingle", false, {25, 0, 26, 1}, 2},
                                           BonusCase{"PairsSeatZero", true, {14, 12, 13, 13}, 0},
                                           BonusCase{"PairsSeatTwo", true, {13, 12, 14, 13}, 2},
                                           BonusCase{"PairsLowerSeatWhenLevel", true, {14, 12, 14, 12}, 0},
                                           BonusCase{"PairsSeatThree", true, {12, 13, 12, 15}, 3},
                                           BonusCase{"PairsLevel", true, {13, 13, 13, 13}, -1}),
                         [](const auto& p) { return std::string(p.param.name); });

// The step tells where the leftovers go: down for seat 0, right for seat 1, up for seat 2 and left
// for seat 3.
struct SweepCase {
    const char* name;
    int lastCapturer;
    double dx, dy; // per step
};
class FourPlayerSweep : public ::testing::TestWithParam<SweepCase> {};

// The leftovers go to the last capturer, even one of an earlier deal: seat 0's slide at once, the others
// after ten step delays; their points, no tabla.
TEST_P(FourPlayerSweep, LeftoversSlideToTheLastCapturer) {
    const auto c = GetParam();
    FourPlayerApp app;
    app.newMatch4(1, 1, 0);
    ASSERT_TRUE(app.startDeal4());
    auto& t = app.state();
    // Twelve cards for each seat and four left on the table, so whoever sweeps them has 16 against
    // 12 and takes the bonus as well.
    for (int p = 4; p < 52; ++p)
        app.card(p).Mode = rules::takenMode(p % 4);
    // Set by hand, since no card has been captured in this deal.
    t.LastPlayerHand = c.lastCapturer;
    // The start is read before the close, because seat 0's cards move within that call.
    const double x0 = app.card(0).x(), y0 = app.card(0).y();
    int leftover = 0;
    // Summed from the cards actually dealt, because this deck is not scripted.
    for (const int pos : t.TableCards)
        leftover += rules::Card::points(app.cardNumber(pos));
    const auto before = t.MatchPoints[static_cast<std::size_t>(c.lastCapturer)];
    app.four().dealEnd().AllCardsAreDroped();
    if (c.lastCapturer == 0) {
        EXPECT_DOUBLE_EQ(app.card(0).y(), y0 + 50);
    } else {
        // A step takes 16 ms, so the cards rest for 159 ms and make their first step at 160.
        app.advance(10 * 16 - 1);
        EXPECT_DOUBLE_EQ(app.card(0).x(), x0) << "ten step delays first";
        app.advance(1);
        EXPECT_DOUBLE_EQ(app.card(0).x(), x0 + c.dx);
        EXPECT_DOUBLE_EQ(app.card(0).y(), y0 + c.dy);
    }
    ASSERT_TRUE(app.runUntil([&] { return app.c4().TotalMaskPicture.visible(); }, 1000));
    // The first table card ends up in the capturer's pile and lies turned if that seat is at a
    // side.
    EXPECT_DOUBLE_EQ(app.card(0).rotation(), c.lastCapturer % 2 ? 90 : 0) << "laid in the pile";
    for (int p = 0; p < 4; ++p)
        EXPECT_EQ(app.card(p).Mode, rules::takenMode(c.lastCapturer));
    EXPECT_EQ(t.TablePoints[static_cast<std::size_t>(c.lastCapturer)], 0);
    // Read from the table's own result. With the counts above it comes to 3 for each of the four
    // seats.
    const int bonus = t.WhoTakesMaxCards == c.lastCapturer ? 3 : 0;
    EXPECT_EQ(t.MatchPoints[static_cast<std::size_t>(c.lastCapturer)], before + leftover + bonus);
}

INSTANTIATE_TEST_SUITE_P(Seats, FourPlayerSweep,
                         ::testing::Values(SweepCase{"Seat0", 0, 0, 50}, SweepCase{"Seat1", 1, 40, 0},
                                           SweepCase{"Seat2", 2, 0, -30}, SweepCase{"Seat3", 3, -40, 0}),
                         [](const auto& p) { return std::string(p.param.name); });

// The match ends on the leftover points alone: no bonus, no deal result, the winner's board.
TEST(FourPlayerMatchEnd, BySweepWithoutBonusOrResult) {
    FourPlayerApp app;
    app.newMatch4(1, 1, 0);
    // The four table cards are scripted because their points must be exactly what seat 3 still
    // lacks.
    ASSERT_TRUE(app.startDeal4(FourPlayerApp::deckFor(0, 0, {C(1, 0), C(1, 1), C(1, 2), C(1, 3)}, {})));
    auto& t = app.state();
    for (int p = 4; p < 52; ++p)
        app.card(p).Mode = rules::takenMode(p % 4);
    t.LastPlayerHand = 3;
    // Four points short of the target. The match has to end when the leftovers are scored, before
    // the bonus is looked at.
    t.MatchPoints[3] = app.root().settings.TotalMachPoints - 4;
    app.four().dealEnd().AllCardsAreDroped();
    ASSERT_TRUE(app.runUntil([&] { return app.four().matchEnd().lastWinner() >= 0; }, 2000));
    EXPECT_EQ(app.four().matchEnd().lastWinner(), 3);
    // Seat 3 holds 16 cards and would have had the bonus, so -1 shows that the count was never
    // made.
    EXPECT_EQ(t.WhoTakesMaxCards, -1) << "no bonus counted";
    // Frame 1 means the flight never started; a count without a holder would have left it on 146.
    EXPECT_EQ(app.c4().Player7x4Plus3.currentFrame(), 1);
    // The winner's frame is 2 plus the seat, within the background's group of five. Seat 3 on
    // background 2 gives frame 5.
    EXPECT_EQ(app.c4().Screen7x4Result.currentFrame(), 2 + 3 + 5 * (app.root().settings.BackgroundId - 2));
    // Frame 2 is the blinking Exit of a finished match; after an ordinary deal it stays on frame
    // 1.
    EXPECT_EQ(app.c4().Exit7Button.currentFrame(), 2);
    // The closing remarks: the loser remark for a computer seat, then a tap on the board leaves.
    app.advance(2000);
    EXPECT_EQ(app.said("The_game_is_over"), 1u);
    // Six seconds after the win the last remark spoken must come from the list for a computer
    // winner. Which one is left to chance, so any label of the list will do.
    app.advance(4000);
    const auto& loser = table::TableRemarks::RobotIsWinnerx4().labels();
    EXPECT_NE(std::find(loser.begin(), loser.end(), app.remarks().back()), loser.end());
    // Taken just before leaving, to show that the way out of a finished match writes nothing
    // either.
    const auto stores = app.storeBytes();
    ASSERT_TRUE(app.tap(app.c4().Screen7x4Result));
    EXPECT_TRUE(app.root().screens().isVisible(shell::ScreenId::Screen2));
    EXPECT_EQ(app.storeBytes(), stores);
}

// The bonus alone reaches the target: the deal result gives way at once to the match result, and the
// blinking Exit leaves.
TEST(FourPlayerMatchEnd, ByBonusThenExitLeaves) {
    FourPlayerApp app;
    app.newMatch4(1, 1, 0);
    ASSERT_TRUE(app.startDeal4());
    auto& t = app.state();
    // Seat 2 gets the first 16 cards and the other 36 are split twelve each, so it alone holds the
    // most.
    for (int p = 0; p < 52; ++p)
        app.card(p).Mode = rules::takenMode(p < 16 ? 2 : p % 3 == 0 ? 0 : p % 3 == 1 ? 1 : 3);
    t.TableCards.clear();
    // Three points short, which is exactly the bonus. It is set after the deal has begun, so the
    // start of the match cannot reset it.
    t.MatchPoints[2] = app.root().settings.TotalMachPoints - 3;
    app.four().dealEnd().AllCardsAreDroped();
    ASSERT_EQ(t.WhoTakesMaxCards, 2);
    // At the end of the usual pause the match result stands in place of the deal result, so there
    // is no Play to tap.
    app.advance(1500);
    EXPECT_EQ(app.four().matchEnd().lastWinner(), 2);
    EXPECT_FALSE(app.c4().AfterPlayButton7.visible());
    EXPECT_TRUE(app.c4().Exit7Button.visible());
    ASSERT_TRUE(app.tap(app.c4().Exit7Button));
    EXPECT_TRUE(app.root().screens().isVisible(shell::ScreenId::Screen2));
}

// In pairs mode seat 2's points win for the human's pair: frame 4 + 5 (B - 2) and the human's remarks.
TEST(FourPlayerMatchEnd, PairsWonBySeatTwoIsTheHumansWin) {
    FourPlayerApp app;
    app.newMatch4(2, 1, 2);
    // Seat 2 leads and holds the scripted hand, so its very first move can end the match.
    ASSERT_TRUE(app.startDeal4(FourPlayerApp::deckFor(
        2, 2, {C(13), C(5), C(6), C(8)}, {C(13, 2), C(2, 1), C(2, 2), C(2, 3), C(2, 0), C(3, 0)})));
    auto& t = app.state();
    // The pair stands at 60 plus the target less 62, two points short. Neither seat is near the
    // target alone, so only the sum of both can end the match.
    t.MatchPoints[0] = 60;
    t.MatchPoints[2] = app.root().settings.TotalMachPoints - 60 - 2; // two kings bring it there
    // No human turn is played here; the computer's opening move has to bring the win by itself.
    ASSERT_TRUE(app.runUntil([&] { return app.four().matchEnd().lastWinner() >= 0; }, 10000));
    EXPECT_EQ(app.four().matchEnd().lastWinner(), 2);
    EXPECT_EQ(app.c4().Screen7DoubleResult.currentFrame(), 4 + 5 * (app.root().settings.BackgroundId - 2));
    app.advance(6000);
    // A win by the partner has to draw from the human winner's remarks and not from those for a
    // computer winner.
    const auto& winner = table::TableRemarks::PlayerIsWinner().labels();
    EXPECT_NE(std::find(winner.begin(), winner.end(), app.remarks().back()), winner.end());
}

// Exit during the sweep: no leftover points, no bonus, no board.
TEST(FourPlayerMatchEnd, ExitDuringTheSweepScoresNothing) {
    FourPlayerApp app;
    app.newMatch4(1, 1, 0);
    ASSERT_TRUE(app.startDeal4());
    auto& t = app.state();
    for (int p = 4; p < 52; ++p)
        app.card(p).Mode = rules::takenMode(p % 4);
    t.LastPlayerHand = 1;
    // The totals of all four seats are kept, so a point given to the wrong seat would show as
    // well.
    const auto before = t.MatchPoints;
    app.four().dealEnd().AllCardsAreDroped();
    // Seat 1's leftovers wait 160 ms before their first step, so Exit arrives 50 ms into that
    // wait.
    app.advance(50);
    ASSERT_TRUE(app.tap(app.c4().Exit7Button));
    // Long enough for the sweep, the bonus and the result to have run, had Exit not stopped them.
    app.advance(5000);
    EXPECT_EQ(t.MatchPoints, before);
    EXPECT_FALSE(app.four().matchEnd().board().visible());
    EXPECT_EQ(app.c4().Player7x4Plus3.currentFrame(), 1);
}

// A computer seat's remark by the band of its move's score; every draw past the list is "Recreation".
TEST(FourPlayerRemarks, BandToFamily) {
    // Scores are turned into a family first and the family into its remarks. 40 and 100 fall in
    // bands with the same remarks, while 15 has a list of its own.
    const struct {
        int score;
        std::vector<std::string> named;
    } cases[] = {{0, {"O_ou", "Ok"}},
                 {2, {"Yes", "Nice", "Ou_yes"}},
                 {20, {"Do_you_like_this", "U_la_la"}},
                 {40, {"Look_at_the_scorung_sistem", "Bingo"}},
                 {100, {"Look_at_the_scorung_sistem", "Bingo"}},
                 {15, {"I_like_this", "Look_at_this", "O_baby"}}};
    for (const auto& c : cases) {
        const auto& picker = table::TableRemarks::Robotx4(rules::CommentScore::family(c.score));
        EXPECT_EQ(picker.labels(), c.named) << c.score;
        // A scripted random source: each Pick below uses the draw pushed just before it.
        harness::QueueRandom r;
        // The lowest draw picks the first remark of the list.
        r.push(0.0);
        EXPECT_EQ(picker.Pick(r), c.named.front()) << c.score;
        // A draw just below 1 lands past the named remarks, which gives "Recreation".
        r.push(0.999999);
        EXPECT_EQ(picker.Pick(r), c.named.size() == 2 && picker.choices() == 3 ? "Recreation" : "Recreation")
            << c.score;
    }
    // These two families are asked for by name, not through a score.
    EXPECT_EQ(table::TableRemarks::Robotx4(rules::CommentScore::Family::NoNewCards).choices(), 9);
    EXPECT_EQ(table::TableRemarks::Robotx4(rules::CommentScore::Family::Yes10Karo).choices(), 3);
    harness::QueueRandom r;
    // The list for a computer winner has no such filler at its end, so even the highest draw gives
    // a real closing remark.
    r.push(0.999999);
    EXPECT_EQ(table::TableRemarks::RobotIsWinnerx4().Pick(r), "More_luck_next_time");
}

// A tap on the board before 2000 ms: no closing remark plays.
TEST(FourPlayerRemarks, BoardTapBeforeTheSceneSilencesIt) {
    FourPlayerApp app;
    app.newMatch4(1, 1, 0);
    ASSERT_TRUE(app.startDeal4());
    // The win is called directly, so the 2000 ms to the closing scene are counted from here.
    app.four().matchEnd().WinnerInThisMatchx4(0);
    app.advance(1999);
    // The tap comes one millisecond before the first remark is due and has to cancel it, not just
    // leave the board.
    ASSERT_TRUE(app.tap(app.c4().Screen7x4Result));
    // Far longer than the closing remarks take, so a scene that was merely late would still be
    // heard.
    app.advance(12000);
    EXPECT_EQ(app.said("The_game_is_over"), 0u);
}

struct MatchCase {
    const char* name;
    int playersMode;
};
class FourPlayerMatch : public ::testing::TestWithParam<MatchCase> {};

// A whole match to 101 in fast play: every deal opens one seat further on, the side that reaches the
// target wins, and the five stores are as they were.
TEST_P(FourPlayerMatch, ToTheTargetWritingNothing) {
    const auto c = GetParam();
    FourPlayerApp app;
    // Set before the match starts, so the whole match is played to this target.
    app.root().settings.TotalMachPoints = 101;
    // Seat 3 opens, so the very next deal has to wrap round to seat 0.
    app.newMatch4(c.playersMode, 1, 3, true);
    const auto stores = app.storeBytes();
    ASSERT_TRUE(app.startDeal4());
    std::vector<int> firsts{app.state().FirstPlayer};
    // Starts true because the first deal's opener is already in the list.
    bool dealing = true;
    ASSERT_TRUE(app.play4([&] { app.take4(); },
                          [&] {
                              const bool now = app.mode() == MainMode::Mixing;
                              // A new deal counts only when Mixing begins after the deal before it
                              // was marked as finished.
                              if (now && !dealing)
                                  firsts.push_back(app.state().FirstPlayer);
                              // Once set, the flag stays up when Mixing ends and drops only when
                              // CardAnimationId is 52. Mixing seen again before that belongs to
                              // the same deal and adds no second opener.
                              if (now || app.state().CardAnimationId == 52)
                                  dealing = now;
                              return app.four().matchEnd().lastWinner() >= 0;
                          },
                          20000000));
    // From seat 3 the openers must run 0, 1, 2 and so on.
    for (std::size_t i = 1; i < firsts.size(); ++i)
        EXPECT_EQ(firsts[i], (firsts[i - 1] + 1) % 4) << i;
    // At least three deals, so the order of the openers is checked over two steps or more.
    EXPECT_GT(firsts.size(), 2u);
    const auto& points = app.state().MatchPoints;
    // lastWinner names a seat in both modes; for pairs, the total of that seat's pair is what must
    // reach 101.
    const int w = app.four().matchEnd().lastWinner();
    if (c.playersMode == 2)
        EXPECT_GE(rules::MatchTarget::pairTotal(points, w), 101);
    else
        EXPECT_GE(points[static_cast<std::size_t>(w)], 101);
    // Lets the closing remarks finish, so Exit is tried on a table at rest and the stores are
    // compared after everything has run.
    app.advance(12000);
    ASSERT_TRUE(app.tap(app.c4().Exit7Button));
    EXPECT_TRUE(app.root().screens().isVisible(shell::ScreenId::Screen2));
    EXPECT_EQ(app.storeBytes(), stores);
}

INSTANTIATE_TEST_SUITE_P(Modes, FourPlayerMatch,
                         ::testing::Values(MatchCase{"Individual", 1}, MatchCase{"Pairs", 2}),
                         [](const auto& p) { return std::string(p.param.name); });

// Back during the sweep stops the table like Exit, and nothing of the table covers the quit screen's Quit.
TEST(FourPlayerMatchEnd, BackDuringTheSweepLeavesQuitAnswering) {
    FourPlayerApp app;
    app.newMatch4(1, 1, 0);
    ASSERT_TRUE(app.startDeal4());
    auto& t = app.state();
    for (int p = 4; p < 52; ++p)
        app.card(p).Mode = rules::takenMode(p % 4);
    // Seat 2 is a computer seat, so its sweep is still in the opening wait when Back is pressed.
    t.LastPlayerHand = 2;
    const auto before = t.MatchPoints;
    app.four().dealEnd().AllCardsAreDroped();
    app.advance(50);
    app.harness().pressBack();
    // Back leaves the table in Ready, whereas Exit puts it in Menu.
    EXPECT_EQ(app.mode(), MainMode::Ready);
    app.advance(5000);
    EXPECT_EQ(t.MatchPoints, before) << "no leftover points, no bonus";
    // The mask may keep its own visible flag. What matters is that it is not shown on a visible
    // table page, where it would swallow taps.
    EXPECT_FALSE(app.c4().TotalMaskPicture.visible() && app.four().isVisible());
    EXPECT_TRUE(app.root().screens().isVisible(shell::ScreenId::Screen9));
    // The tap is made by position through the harness, so it succeeds only if nothing lies over
    // the button.
    EXPECT_TRUE(app.harness().tap("QuitButton")) << "Quit takes the tap";
}
