/*
 * Follows a deal from the start tap to the last card and checks which seat gets which deck
 * positions, what the stock counter shows, where cards come to rest and how long it takes. Tests
 * prepare the random draws, tap the start and step a simulated clock until the table reaches a
 * given state. CardAnimationId, the number of cards dealt so far, is the main progress marker: 4
 * after the opening table cards, then twelve more for each of four passes up to 52. Further tests
 * cover the table layouts, leaving in the middle of a deal, and the exchange of cards that favours
 * the computer at high levels.
 */
#include "TableApp.h"

#include "table/TableLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// The stock counter's number (frame - 1), -1 when it shows no number.
int stockCount(TableApp& app) {
    // Frame 1 stands for an empty stock and frame 49 for 48 cards. The idle frame shows no number
    // and must be told apart before subtracting.
    const int frame = app.controls().CardsInSpil.currentFrame();
    return frame == table::TableControls::kStockIdleFrame ? -1 : frame - 1;
}

// passStart is the deck position of the first card of the pass. Both hands hold deck positions,
// not card numbers.
struct PassRecord {
    int passStart;
    std::vector<int> firstHand, secondHand;
    int stock;
};

// Plays one whole deal with the scripted player and records every pass as its first turn begins.
std::vector<PassRecord> playOneDeal(TableApp& app, int firstPlayer) {
    std::vector<PassRecord> passes;
    // Starts as true because the caller comes in while the cards are still being dealt; the first
    // change out of Mixing is then noticed as well.
    bool mixing = true;
    // The result of playUntil is not looked at here, so a deal that stalls shows up in the
    // caller's check for four passes.
    app.playUntil(
        [&] {
            const bool nowMixing = app.mode() == table::MainMode::Mixing;
            // Catches the moment Mixing ends. More than 4 dealt cards means that hands have been
            // given out, not just the table cards.
            if (mixing && !nowMixing && app.state().CardAnimationId > 4 && passes.size() < 4) {
                auto& t = app.state();
                // All twelve cards of the pass are out by now, so subtracting 12 gives its start:
                // 16 - 12 = 4 for the first. The hands are copied before any card of them is
                // played.
                passes.push_back({t.CardAnimationId - 12, t.OwnCards[static_cast<std::size_t>(firstPlayer)],
                                  t.OwnCards[static_cast<std::size_t>(1 - firstPlayer)], stockCount(app)});
            }
            mixing = nowMixing;
            return passes.size() == 4 && app.state().MoveId == 52;
        },
        [&] { app.playFirstCard(); });
    return passes;
}

} // namespace

class DealOrder : public ::testing::TestWithParam<int> {};

TEST_P(DealOrder, SeatsDeckPositionsAndStockCounter) {
    const int firstPlayer = GetParam();
    TableApp app;
    // The first draw decides who leads: 0.0 gives the human, 0.9 the computer.
    app.newMatch(0, firstPlayer == 0 ? 0.0 : 0.9);
    // Before the shuffle the counter shows no number.
    EXPECT_EQ(stockCount(app), -1);
    ASSERT_EQ(app.state().FirstPlayer, firstPlayer);

    app.harness().tap(app.controls().StartAnimation);
    app.advance(1000);
    EXPECT_EQ(app.mode(), table::MainMode::Mixing);
    // 52 after the shuffle; the first opening card sets off at once.
    EXPECT_EQ(stockCount(app), 51);
    ASSERT_TRUE(app.runUntil([&] { return app.state().CardAnimationId == 4; }));
    // 52 - 4 opening cards.
    EXPECT_EQ(stockCount(app), 48);
    // Switches to fast play only now, after the opening has been watched at normal speed. The
    // order of the deal does not depend on it.
    app.root().settings.ShowHandId = 2;

    const auto passes = playOneDeal(app, firstPlayer);
    ASSERT_EQ(passes.size(), 4u);
    const int starts[4] = {4, 16, 28, 40};
    // 52 - 4 - 12 = 36 after the first pass, and twelve fewer after each further one.
    const int stocks[4] = {36, 24, 12, 0};
    for (int i = 0; i < 4; ++i) {
        const auto& p = passes[static_cast<std::size_t>(i)];
        EXPECT_EQ(p.passStart, starts[i]);
        EXPECT_EQ(p.stock, stocks[i]);
        for (int k = 0; k < 6; ++k) {
            // The leading seat gets six consecutive positions and then the other seat gets six;
            // the cards do not alternate. In the second pass that is 16 to 21 and 22 to 27,
            // whichever seat leads.
            EXPECT_EQ(p.firstHand[static_cast<std::size_t>(k)], starts[i] + k);
            EXPECT_EQ(p.secondHand[static_cast<std::size_t>(k)], starts[i] + 6 + k);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(FirstPlayer, DealOrder, ::testing::Values(0, 1),
                         [](const auto& p) { return std::string(p.param == 0 ? "Human" : "Computer"); });

TEST(DealCycle, EveryPassIsLedByTheFirstPlayerAndCardsLandOnTheirSlots) {
    TableApp app;
    app.newMatch(0, 0.9);
    ASSERT_TRUE(app.startDeal());
    EXPECT_EQ(app.mode(), table::MainMode::Robot);
    auto& t = app.state();
    for (int k = 0; k < 6; ++k) {
        auto& human = app.card(t.OwnCards[0][static_cast<std::size_t>(k)]);
        auto& robot = app.card(t.OwnCards[1][static_cast<std::size_t>(k)]);
        // Hand slots are 101 apart, from 146 for slot 0 to 651 for slot 5.
        EXPECT_DOUBLE_EQ(human.x(), 146 + 101 * k);
        EXPECT_DOUBLE_EQ(human.y(), 406);
        EXPECT_EQ(human.Mode, rules::CardMode::InHand0);
        // DropId has to match the slot in OwnCards.
        EXPECT_EQ(human.DropId, k);
        EXPECT_DOUBLE_EQ(robot.y(), -34);
        EXPECT_EQ(robot.Mode, rules::CardMode::InHand1);
        // The computer's cards show the chosen back, while the table cards below show their faces.
        EXPECT_EQ(robot.currentFrame(), rules::Card::backFrame(app.root().settings.CardBackgroundId));
    }
    for (int i = 0; i < 4; ++i) {
        auto& c = app.card(i);
        EXPECT_EQ(c.Mode, rules::CardMode::FreeOnTable);
        EXPECT_DOUBLE_EQ(c.x(), app.root().layout.TablePosX[0][static_cast<std::size_t>(i)]);
        EXPECT_EQ(c.currentFrame(), rules::Card::faceFrame(c.Id, app.root().settings.DeckId));
    }
}

TEST(DealCycle, ShuffleKeepsNumbersValuesAndObjectsTogether) {
    TableApp app;
    app.newMatch(4);
    // Only the first six positions are prescribed; the shuffle places the other cards, which is
    // why the whole deck is counted below.
    std::vector<int> wanted = {51, 0, 38, 4, 17, 23};
    ASSERT_TRUE(app.startDeal(wanted));
    for (std::size_t p = 0; p < wanted.size(); ++p)
        EXPECT_EQ(app.cardNumber(static_cast<int>(p)), wanted[p]);
    std::vector<int> seen(52, 0);
    for (int p = 0; p < 52; ++p) {
        auto& c = app.card(p);
        // The number is held both in the card object and in the state's Cards list. A swap that
        // changed only one of them would fail here.
        EXPECT_EQ(c.Id, app.state().Cards[static_cast<std::size_t>(p)]);
        EXPECT_EQ(c.Value, rules::Card::value(c.Id));
        ++seen[static_cast<std::size_t>(c.Id)];
    }
    // Each number from 0 to 51 must occur exactly once. A doubled card also means a missing one,
    // so the count would fall below 52.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), 52);
}

// minMs and maxMs bound the time from the set-up of the deal to the first turn. It is a window,
// not an exact sum.
struct TimingCase {
    int showHand;
    double firstDraw;
    double minMs, maxMs;
};

class FirstTurnTiming : public ::testing::TestWithParam<TimingCase> {};

TEST_P(FirstTurnTiming, FromTheDealSetUp) {
    const auto c = GetParam();
    TableApp app;
    app.root().settings.ShowHandId = c.showHand;
    app.newMatch(0, c.firstDraw);
    app.harness().tap(app.controls().StartAnimation);
    // One millisecond short of the wait after the start tap; the next one must set up the deal.
    app.advance(999);
    EXPECT_EQ(app.mode(), table::MainMode::Prepare);
    app.advance(1);
    ASSERT_EQ(app.mode(), table::MainMode::Mixing);
    // Read after the set-up, so the second of waiting is not part of the measured time.
    const double setUp = app.harness().loop().now();
    // Polls every 0.5 ms, which keeps the measuring error small against the narrow windows, and
    // gives up after 5000 ms.
    ASSERT_TRUE(app.runUntil([&] { return app.mode() != table::MainMode::Mixing; }, 5000, 0.5));
    const double took = app.harness().loop().now() - setUp;
    EXPECT_GE(took, c.minMs);
    EXPECT_LE(took, c.maxMs);
}

// With ShowHandId 1 the window lies 100 ms later when the human leads. With 2 both seats share one
// short window.
INSTANTIATE_TEST_SUITE_P(Cases, FirstTurnTiming,
                         ::testing::Values(TimingCase{1, 0.0, 1650, 1850}, TimingCase{1, 0.9, 1550, 1750},
                                           TimingCase{2, 0.0, 40, 160}, TimingCase{2, 0.9, 40, 160}),
                         [](const auto& p) {
                             return "ShowHand" + std::to_string(p.param.showHand) + "FirstDraw" +
                                    std::to_string(std::lround(p.param.firstDraw * 10));
                         });

struct LayoutCase {
    int cards;
    int layout;        // where the table cards lie
    int landingLayout; // where the next card lands
};

class LayoutThresholds : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutThresholds, CardsAndLandingSlot) {
    const auto c = GetParam();
    TableApp app;
    auto& t = app.state();
    const auto& l = app.root().layout;
    t.TableCards.clear();
    // Fills the table from position 51 downwards, so list index and deck position differ and the
    // check shows that the index picks the slot.
    for (int i = 0; i < c.cards; ++i)
        t.TableCards.push_back(51 - i);
    // One call both places the cards already on the table and works out where the next one will
    // land.
    table::TableLayout::FindTargetPositions(app.root());
    const auto lay = static_cast<std::size_t>(c.layout);
    for (int i = 0; i < c.cards; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        EXPECT_DOUBLE_EQ(app.card(51 - i).x(), l.TablePosX[lay][slot]);
        EXPECT_DOUBLE_EQ(app.card(51 - i).y(), l.TablePosY[lay][slot]);
        EXPECT_DOUBLE_EQ(app.card(51 - i).rotation(), l.TableRot[lay][slot]);
    }
    const auto land = static_cast<std::size_t>(c.landingLayout);
    // Slots count from 0, so the first free one has the number of cards already lying there.
    const auto next = static_cast<std::size_t>(c.cards);
    EXPECT_DOUBLE_EQ(t.TargetX, l.TablePosX[land][next]);
    EXPECT_DOUBLE_EQ(t.TargetY, l.TablePosY[land][next]);
    EXPECT_DOUBLE_EQ(t.TargetRot, l.TableRot[land][next]);
}

// Layout 0 serves up to 7 cards, layout 1 from 8 to 11 and layout 2 from 12. With 51 cards the
// next lands on slot 51, the last one a full deck can need.
INSTANTIATE_TEST_SUITE_P(Counts, LayoutThresholds,
                         ::testing::Values(LayoutCase{0, 0, 0}, LayoutCase{7, 0, 0}, LayoutCase{8, 1, 1},
                                           LayoutCase{11, 1, 1}, LayoutCase{12, 2, 2}, LayoutCase{51, 2, 2}),
                         [](const auto& p) { return std::to_string(p.param.cards) + "Cards"; });

TEST(DealCycle, FullTableKeepsTheLastLandingSlot) {
    TableApp app;
    auto& t = app.state();
    t.TableCards.clear();
    for (int i = 0; i < 51; ++i)
        t.TableCards.push_back(i);
    table::TableLayout::FindTargetPositions(app.root());
    const double x = t.TargetX, y = t.TargetY;
    // With all 52 cards down there is no card left to land and no slot 52 to look up, so the
    // target must stay at the value found for 51.
    t.TableCards.push_back(51);
    table::TableLayout::FindTargetPositions(app.root());
    EXPECT_DOUBLE_EQ(t.TargetX, x);
    EXPECT_DOUBLE_EQ(t.TargetY, y);
}

TEST(DealCycle, ExitWhileDealingStopsEverythingAndANewMatchStartsCleanly) {
    TableApp app;
    app.newMatch(4);
    app.harness().tap(app.controls().StartAnimation);
    app.advance(1000);
    // Seven cards dealt means the four table cards and three of the first hand, so the exit falls
    // in the middle of the pass.
    ASSERT_TRUE(app.runUntil([&] { return app.state().CardAnimationId == 7; }));
    ASSERT_TRUE(app.controls().Exit6Button.visible());
    ASSERT_TRUE(app.tap(app.controls().Exit6Button));
    EXPECT_EQ(app.mode(), table::MainMode::Menu);
    EXPECT_TRUE(app.root().screens().isVisible(shell::ScreenId::Screen2));
    EXPECT_FALSE(app.table().isVisible());

    std::vector<std::pair<double, double>> where;
    for (int p = 0; p < 52; ++p)
        where.emplace_back(app.card(p).x(), app.card(p).y());
    // Gives leftover steps of the deal time to fire. Neither the mode nor any card may change
    // after the exit.
    app.advance(5000);
    EXPECT_EQ(app.mode(), table::MainMode::Menu);
    for (int p = 0; p < 52; ++p) {
        EXPECT_DOUBLE_EQ(app.card(p).x(), where[static_cast<std::size_t>(p)].first);
        EXPECT_DOUBLE_EQ(app.card(p).y(), where[static_cast<std::size_t>(p)].second);
    }

    // Remains of the abandoned deal would show up in the counts below.
    app.newMatch(4, 0.0);
    EXPECT_EQ(app.mode(), table::MainMode::Prepare);
    ASSERT_TRUE(app.startDeal());
    EXPECT_EQ(app.mode(), table::MainMode::WaitForClick);
    EXPECT_EQ(app.state().CardAnimationId, 16);
    // The four opening table cards already count as moves, which is how MoveId can reach 52 at the
    // end of a deal.
    EXPECT_EQ(app.state().MoveId, 4);
    EXPECT_EQ(stockCount(app), 36);
    for (int k = 0; k < 6; ++k)
        EXPECT_DOUBLE_EQ(app.card(app.state().OwnCards[0][static_cast<std::size_t>(k)]).y(), 406);
}

TEST(DealCycle, StartTapCountsOnceAndTheDealWaitsItsSecond) {
    TableApp app;
    app.newMatch(4);
    EXPECT_EQ(app.controls().StartAnimation.currentFrame(), 2);
    EXPECT_EQ(app.controls().Ok6Button.currentFrame(), table::TableControls::kOkIdleFrame);
    app.harness().tap(app.controls().StartAnimation);
    app.advance(500);
    // A second tap halfway through. If it restarted the wait, the deal would begin at 1500 ms
    // instead of 1000 ms after the first tap.
    app.harness().tap(app.controls().StartAnimation);
    app.advance(499);
    EXPECT_EQ(app.mode(), table::MainMode::Prepare);
    app.advance(1);
    EXPECT_EQ(app.mode(), table::MainMode::Mixing);
    // Runs on to 1600 ms after the first tap, past the point where the second tap's own second
    // would have ended.
    app.advance(600);
    EXPECT_EQ(app.mode(), table::MainMode::Mixing);
}

TEST(DealCycle, NewMatchPullsALeftOverSeatBackIntoTheTwoPlayerTable) {
    TableApp app;
    // Seat 3 does not exist at a table for two and becomes 0. A valid seat 1, as set below, is
    // carried over into the new match.
    app.state().LastPlayerHand = 3;
    app.newMatch(4);
    EXPECT_EQ(app.state().LastPlayerHand, 0);
    app.state().LastPlayerHand = 1;
    app.newMatch(4);
    EXPECT_EQ(app.state().LastPlayerHand, 1);
}

namespace {
// Card numbers by rank (ace 0 ... king 12) and suit.
constexpr int card(int rank, int suit) {
    return rank * 4 + suit;
}
} // namespace

// draw is the random number that decides the exchange, and swaps tells whether it should happen at
// this level.
struct AdvantageCase {
    int level;
    double draw;
    bool swaps;
};

class DealingAdvantageAtTheTable : public ::testing::TestWithParam<AdvantageCase> {};

TEST_P(DealingAdvantageAtTheTable, ExchangesTheHumansHighestForTheLowestAboveFour) {
    const auto c = GetParam();
    TableApp app;
    app.newMatch(c.level, 0.0);
    // Human first: positions 4-9 are the human's (3, K, 5, A, 9, 7), 10-15 the computer's (2, 6, 4, Q, 6,
    // 10).
    const std::vector<int> deck = {card(7, 0), card(7, 1),  card(7, 2), card(7, 3), card(2, 0), card(12, 0),
                                   card(4, 0), card(0, 1),  card(8, 0), card(6, 0), card(1, 1), card(5, 1),
                                   card(3, 1), card(11, 1), card(5, 2), card(9, 1)};
    app.harness().tap(app.controls().StartAnimation);
    app.advance(999);
    // Done 1 ms before the shuffle, so that nothing else uses up the prepared draws. Old ones are
    // cleared first, then the deck is scripted, and the deciding draw comes last because the
    // exchange follows the shuffle.
    app.random().clear();
    app.scriptDeck(deck);
    app.random().push(c.draw);
    ASSERT_TRUE(app.runUntil([&] { return app.mode() == table::MainMode::WaitForClick; }, 10000));
    auto& t = app.state();
    // The human's king is at position 5 and the computer's first six at position 11, each in slot
    // 1 of its hand. The computer's 2 and 4 are lower but not above four, and its second six is
    // passed over.
    const int king = card(12, 0), six = card(5, 1);
    const int humanSlot1 = app.cardNumber(t.OwnCards[0][1]);
    const int robotSlot1 = app.cardNumber(t.OwnCards[1][1]);
    EXPECT_EQ(humanSlot1, c.swaps ? six : king);
    EXPECT_EQ(robotSlot1, c.swaps ? king : six);
    // The exchange needs a level above 6 and a draw above (14 - level) / 10, which is 0.7 at level
    // 7, 0.6 at level 8 and 0.4 at level 10.
    EXPECT_EQ(t.TakeCards, c.level > 6 && c.draw > (14.0 - c.level) / 10 ? 1 : 0);
    // The exchange must keep the card objects and the Cards list in step over the whole deck.
    for (int p = 0; p < 52; ++p)
        EXPECT_EQ(app.card(p).Id, t.Cards[static_cast<std::size_t>(p)]);
    // Nothing on the screen shows it: the computer's cards stay face down.
    EXPECT_EQ(app.card(t.OwnCards[1][1]).currentFrame(),
              rules::Card::backFrame(app.root().settings.CardBackgroundId));
}

// At level 8 the limit is 0.6, so 0.99 swaps and 0.5 does not. 0.75 and 0.41 lie just above the
// limits for levels 7 and 10. Level 6 never swaps, however high the draw.
INSTANTIATE_TEST_SUITE_P(Levels, DealingAdvantageAtTheTable,
                         ::testing::Values(AdvantageCase{8, 0.99, true}, AdvantageCase{8, 0.5, false},
                                           AdvantageCase{7, 0.75, true}, AdvantageCase{6, 0.99, false},
                                           AdvantageCase{10, 0.41, true}),
                         [](const auto& p) {
                             return "Level" + std::to_string(p.param.level) + "Draw" +
                                    std::to_string(std::lround(p.param.draw * 100));
                         });

TEST(DealCycle, NewGameFromTheMainMenuReachesADealtTable) {
    TableApp app;
    app.root().settings.PlayersModeId = 0;
    app.root().screens().GoToScreen2();
    // Starts without leftover scripted draws, since this match is opened by the menu button and
    // not by newMatch.
    app.random().clear();
    ASSERT_TRUE(app.harness().tap(*app.harness().find("NewGameButton")));
    ASSERT_TRUE(app.table().isVisible());
    EXPECT_EQ(app.mode(), table::MainMode::Prepare);
    ASSERT_TRUE(app.startDeal());
    // 4 table cards and the first pass of 12.
    EXPECT_EQ(app.state().CardAnimationId, 16);
}
