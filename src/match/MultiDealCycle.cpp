/*
 * Runs a deal of the two-player match as a chain of timed steps: set-up, four open cards, passes
 * of hand cards, then move after move until someone reaches kTarget or the deck runs out.
 * CardAnimationId is the baton of the dealing: it counts landed cards, and the card at deck
 * position n starts once the count equals n. MoveId goes on from the same numbering, one per
 * played card. Between steps a computer match calls the next method directly, while a match
 * against a player sends a protocol command instead.
 */
#include "match/MultiDealCycle.h"

#include "base/AppContext.h"
#include "base/LayoutTables.h"
#include "base/MatchSettings.h"
#include "base/SettingsState.h"
#include "base/Sounds.h"
#include "match/DeckString.h"
#include "match/MatchContext.h"
#include "match/MatchControls.h"
#include "match/MatchProtocol.h"
#include "match/MatchScreen.h"
#include "match/MatchState.h"
#include "match/OnlineOpponent.h"
#include "platform/Clip.h"
#include "platform/Container.h"
#include "table/Card.h"
#include "table/TableContext.h"
#include "table/TableLayout.h"
#include "table/TableState.h"
#include "table/rules/Card.h"
#include "table/rules/CommentScore.h"

#include <vector>

namespace match {

namespace {
constexpr int kPlayers = 2; // the online table is always for two
constexpr int kSteps = 10;
// Deck positions 0 to 3 lie open on the table; the passes deal from position 4 on.
constexpr int kOpenings = 4;
constexpr int kDeck = 52;
constexpr int kResultDealFrame = 37;
// The marker's frame is 28 for side 0 and 28 + 20 = 48 for side 1, the latter being
// kOpponentTurnMarker. A side is where a player sits on this screen, a place is the number in the
// match.
constexpr int kTurnMarker = 28, kTurnMarkerSide = 20, kOpponentTurnMarker = 48;
// The stock counter shows n cards on frame n + 1, so the full deck of 52 is frame 53 and an empty
// stock is frame 1.
constexpr int kStockFull = 53;
constexpr double kStockX = 810, kParkedX = 810 + 300, kStockY = 189;
constexpr double kOwnDealY = 530, kOpponentDealY = -100;
constexpr double kSlideStep = 50;
constexpr double kLandedPauseMs = 500;
constexpr double kFirstRemarkMs = 2000;
constexpr double kRobotPauseMs = 1000;
constexpr double kTallyHigh = 0.7, kTallySqueezed = 0.4, kTallyNarrow = 0.5;
} // namespace

// Takes a deck position, not a card number. Out of range, as with the -1 of an empty hand slot, it
// gives null, which callers test for.
table::Card* MultiDealCycle::card(int position) const {
    auto& t = screen_.ctx().table.table;
    if (position < 0 || position >= kDeck)
        return nullptr;
    return t.CardsImage[static_cast<std::size_t>(position)];
}

void MultiDealCycle::ReplaceCardsPositionsOnTable() {
    table::TableLayout::FindTargetPositions(screen_.ctx().table);
}

void MultiDealCycle::fly(table::Card& c, double x, double y, double rotation, double stepMs, MatchMode mode,
                         std::function<void()> onStep, std::function<void()> done) {
    // The start is read once here and passed along, so each step is computed from it and not from
    // the card's last position.
    flyStep(c, c.x(), c.y(), c.rotation(), x, y, rotation, 1, stepMs, mode, std::move(onStep),
            std::move(done));
}

void MultiDealCycle::flyStep(table::Card& c, double x0, double y0, double r0, double x, double y,
                             double rotation, int step, double stepMs, MatchMode mode,
                             std::function<void()> onStep, std::function<void()> done) {
    // With ten steps, a flight from x 810 to 710 puts the card at 800 at once, then at 790, and
    // exactly at 710 on step ten. That makes nine waits of stepMs.
    const double f = static_cast<double>(step) / kSteps;
    c.setPosition(x0 + (x - x0) * f, y0 + (y - y0) * f);
    c.setRotation(r0 + (rotation - r0) * f);
    // Runs on the last step too, before done.
    if (onStep)
        onStep();
    if (step >= kSteps) {
        if (done)
            done();
        return;
    }
    // The card is held by reference and has to outlive the flight; the callbacks are copied into
    // each step.
    screen_.steps().After(stepMs, mode, [=, this, &c] {
        flyStep(c, x0, y0, r0, x, y, rotation, step + 1, stepMs, mode, onStep, done);
    });
}

void MultiDealCycle::SetDataForNewGameMulti() {
    auto& ctx = screen_.ctx();
    auto& m = ctx.state;
    auto& t = ctx.table.table;
    auto& c = screen_.controls();
    const auto& settings = ctx.app.settings;
    // Only deals 0 and 1 exist, and each needs a valid deck string. Checked before anything is
    // reset, since the number indexes MultiCards below.
    if (m.NumberOfDeals < 0 || m.NumberOfDeals > 1 ||
        !DeckString::isDeck(m.MultiCards[static_cast<std::size_t>(m.NumberOfDeals)])) {
        screen_.protocol().abandon();
        return;
    }
    // Comes before this deal schedules its own steps.
    screen_.steps().NewGeneration();
    carrying_ = false;
    // Frame 37 for the first deal, 38 for the second.
    c.MultiResult.gotoAndStop(kResultDealFrame + m.NumberOfDeals);
    c.FollowResult();
    // Only the points of the deal are cleared. MatchPoints is left alone, so the score towards
    // kTarget carries over from deal to deal.
    t.GamePoints = {};
    t.TablePoints = {};
    for (std::size_t side = 0; side < 2; ++side) {
        if (auto* counter = t.GamePointsPicture[side])
            counter->gotoAndStop(1);
        if (auto* tally = t.TablePointsPicture[side]) {
            // Back to full size, because countCapture shrinks a long tally.
            tally->gotoAndStop(1);
            tally->setScaleX(1);
            tally->setScaleY(kTallyHigh);
        }
    }
    t.NextPlayer = t.FirstPlayer;
    m.SecondPlayer = t.FirstPlayer == 0 ? 1 : 0;
    // The player who does not begin is the dealer.
    c.WhoIsDealer.gotoAndStop(m.SecondPlayer == m.OwnMatchPlace ? 2 : 3);
    c.WhoIsDealer.setVisible(true);
    c.CardDeckOnly.gotoAndStop(rules::Card::backFrame(settings.CardBackgroundId));
    c.CardDeckOnly.setVisible(true);
    c.WhoIsFirst.gotoAndPlay(kTurnMarker + kTurnMarkerSide * screen_.sideOf(t.FirstPlayer));
    t.LastPlayerHand = 0;
    const auto& parts = m.MultiCards[static_cast<std::size_t>(m.NumberOfDeals)];
    t.Cards.assign(kDeck, 0);
    for (int i = 0; i < kDeck; ++i) {
        // The index is the card's place in the deck order and the number is the card itself.
        // Hands, table and capture strings hold positions; Id and Value describe the card.
        const int number = DeckString::cardNumber(parts[static_cast<std::size_t>(i)]);
        t.Cards[static_cast<std::size_t>(i)] = number;
        if (auto* k = card(i)) {
            k->setPosition(kParkedX, kStockY);
            k->setRotation(0);
            k->gotoAndStop(rules::Card::backFrame(settings.CardBackgroundId));
            k->Mask->gotoAndStop(1);
            screen_.container().addChild(*k);
            k->setVisible(true);
            k->Mode = rules::CardMode::InStock;
            k->Id = number;
            k->Value = rules::Card::value(number);
        }
    }
    // -1 marks an empty slot, and the full kSlots length is what AfterServerContinue expects of a
    // hand.
    for (auto& hand : t.OwnCards)
        hand.assign(kSlots, -1);
    c.CardsInSpil.gotoAndStop(kStockFull);
    c.CardsInSpil.setVisible(true);
    screen_.container().addChild(c.CardsInSpil);
    screen_.container().addChild(c.WhoIsDealer);
    t.TableCards.clear();
    c.MultiResult.removeClick("ClickOnWinnerMultiResult");
    m.MainModeMulti = MatchMode::Mixing;
    screen_.say("Shuffling");
    const bool ownFirst = t.FirstPlayer == m.OwnMatchPlace;
    // Runs on the app's own delay and not through the steps, hence the test that the screen is
    // still shown.
    ctx.app.Delay(kFirstRemarkMs, [this, ownFirst] {
        if (screen_.isVisible())
            screen_.say(ownFirst ? "You_play_first" : "Wait");
    });
    // Must be 0 before the open cards are queued, as the first one waits for exactly that value.
    t.CardAnimationId = 0;
    for (int k = 0; k < kOpenings; ++k) {
        t.TableCards.push_back(k);
        if (auto* open = card(k)) {
            open->gotoAndStop(rules::Card::faceFrame(open->Id, settings.DeckId));
            open->Mode = rules::CardMode::FreeOnTable;
        }
        // All four are queued at once, but card k waits until k cards have landed, so they fly one
        // after another.
        DropTalonCardMulti(k);
    }
    const double poll = screen_.scaled(100);
    screen_.steps().After(poll, MatchMode::Mixing, [this, poll] {
        auto& tt = screen_.ctx().table.table;
        // Clicks are attached and hands dealt only after all four open cards have landed.
        screen_.steps().WaitUntil(
            MatchMode::Mixing, poll, [&tt] { return tt.CardAnimationId == kOpenings; },
            [this] {
                auto& x = screen_.ctx();
                auto& cs = screen_.controls();
                // The card objects serve the next deal again, so a handler already there is kept;
                // a second one would run each tap twice. The buttons below get the same effect by
                // removing first.
                for (int p = 0; p < kDeck; ++p)
                    if (auto* k = card(p); k && !k->hasClick("ClickOnCardMulti"))
                        k->addClick("ClickOnCardMulti", [this, p] { screen_.ClickOnCardMulti(p); });
                cs.OkMultiButton.removeClick("OkMultiFunction");
                cs.OkMultiButton.addClick("OkMultiFunction", [this] { screen_.OkMultiFunction(); });
                cs.CancelMultiButton.removeClick("CancelSelectMultiFunction");
                cs.CancelMultiButton.addClick("CancelSelectMultiFunction",
                                              [this] { screen_.CancelSelectMultiFunction(); });
                cs.ExitMultiButton.bringToFront();
                // Against the computer the first pass starts right here. Otherwise the command
                // carries the pass start and the deal number, and this method deals nothing
                // itself.
                if (screen_.computerMatch()) {
                    x.state.OwnMode = LockStepMode::Dealing;
                    DealingMulti(kOpenings);
                } else {
                    screen_.protocol().sendCommand(CommandPhase::Dealing, kOpenings, x.state.NumberOfDeals);
                }
            });
    });
}

void MultiDealCycle::DropTalonCardMulti(int k) {
    auto& t = screen_.ctx().table.table;
    screen_.steps().WaitUntil(
        MatchMode::Mixing, screen_.scaled(30), [&t, k] { return t.CardAnimationId == k; },
        [this, k] {
            auto& ctx = screen_.ctx();
            auto& tt = ctx.table.table;
            auto* open = card(k);
            if (!open)
                return;
            // The card was parked 300 to the right of the stock; the flight starts from where it
            // now stands.
            open->setX(kStockX);
            ctx.table.sounds.CardSound7.play();
            screen_.container().addChild(*open);
            const auto& l = ctx.table.layout;
            auto& stock = screen_.controls().CardsInSpil;
            fly(
                *open, l.TablePosX[0][static_cast<std::size_t>(k)],
                l.TablePosY[0][static_cast<std::size_t>(k)], l.TableRot[0][static_cast<std::size_t>(k)],
                screen_.scaled(7.5), MatchMode::Mixing,
                [&stock, &tt] { stock.gotoAndStop(kStockFull - 1 - tt.CardAnimationId); },
                [this, &stock, &tt] {
                    screen_.steps().After(screen_.scaled(15), MatchMode::Mixing, [&stock, &tt] {
                        // Raising the count releases the next waiting card, so it comes last,
                        // after a short rest.
                        ++tt.CardAnimationId;
                        stock.gotoAndStop(kStockFull - tt.CardAnimationId);
                    });
                });
        });
}

// Deals one pass starting at deck position p. The hands are filled at once, while the cards arrive
// one by one as the count reaches their positions.
void MultiDealCycle::DealingMulti(int p) {
    auto& ctx = screen_.ctx();
    auto& m = ctx.state;
    auto& t = ctx.table.table;
    // A call outside Mixing, or with a position where no pass begins, changes nothing.
    if (m.MainModeMulti != MatchMode::Mixing || !isPassStart(p))
        return;
    screen_.controls().WhoIsFirst.gotoAndPlay(kTurnMarker + kTurnMarkerSide * screen_.sideOf(t.FirstPlayer));
    const int places[2] = {t.FirstPlayer, m.SecondPlayer};
    for (int round = 0; round < 2; ++round) {
        const int place = places[round];
        if (place != 0 && place != 1)
            return;
        for (int s = 0; s < kSlots; ++s) {
            // The first player gets a whole hand before the second: with p = 4 the first hand
            // starts at position 4 and the second at 4 + kSlots.
            const int position = p + round * kSlots + s;
            t.OwnCards[static_cast<std::size_t>(place)][static_cast<std::size_t>(s)] = position;
            if (auto* k = card(position)) {
                k->Mode = rules::handMode(place);
                k->DropId = s;
            }
            DealCardMulti(place, position, s, m.OwnMatchPlace);
        }
    }
    // The count stood at p when the pass began and rises by one per card, so this value means that
    // both hands are complete.
    screen_.steps().WaitUntil(
        MatchMode::Mixing, screen_.scaled(30), [&t, p] { return t.CardAnimationId == p + 2 * kSlots; },
        [this] { passLanded(); });
}

void MultiDealCycle::passLanded() {
    auto& t = screen_.ctx().table.table;
    screen_.controls().MultiResult.setVisible(false);
    // Takes the pass's cards off the count again, which gives the position the pass began at: 4
    // for the first pass, and so the first move's number.
    t.MoveId = t.CardAnimationId - kSlots * kPlayers;
    nextTurn();
}

void MultiDealCycle::nextTurn() {
    auto& ctx = screen_.ctx();
    auto& m = ctx.state;
    auto& t = ctx.table.table;
    const bool own = t.NextPlayer == m.OwnMatchPlace;
    if (!screen_.computerMatch()) {
        // The command names the other side's phase: on the own turn it is Waiting, on the
        // opponent's it is Play. Compare OwnMode below, which is Play on the own turn.
        screen_.protocol().sendCommand(own ? CommandPhase::Waiting : CommandPhase::Play, t.MoveId, -1);
        return;
    }
    if (own) {
        m.OwnMode = LockStepMode::Play;
        MoveNowMulti();
    } else {
        robotTurn();
    }
}

void MultiDealCycle::robotTurn() {
    auto& ctx = screen_.ctx();
    auto& c = screen_.controls();
    // Any mode but WaitForClick and TakeCards blocks MoveInput, so the player cannot tap during
    // the computer's turn.
    ctx.state.MainModeMulti = MatchMode::Robot;
    c.MainClock.gotoAndStop(MatchControls::kClockIdle);
    ctx.state.OwnMode = LockStepMode::Waiting;
    c.WhoIsFirst.gotoAndPlay(kOpponentTurnMarker);
    const int place = ctx.state.OpponentMatchPlace;
    screen_.steps().After(kRobotPauseMs, MatchMode::Robot,
                          [this, place] { screen_.opponent().RobotMultiMoveNow(place); });
}

// Queues one card. It starts when the count equals its position, which keeps the order although
// the whole pass is queued together.
void MultiDealCycle::DealCardMulti(int place, int position, int slot, int) {
    auto& t = screen_.ctx().table.table;
    const int side = screen_.sideOf(place);
    screen_.steps().WaitUntil(
        MatchMode::Mixing, screen_.scaled(100), [&t, position] { return t.CardAnimationId == position; },
        [this, side, position, slot] {
            auto& ctx = screen_.ctx();
            auto& tt = ctx.table.table;
            auto& c = screen_.controls();
            auto* k = card(position);
            if (!k || slot < 0 || slot >= kSlots)
                return;
            if (side == 0)
                ctx.table.sounds.CardSound7.play();
            const auto& l = ctx.table.layout;
            const auto row = static_cast<std::size_t>(side);
            const auto s = static_cast<std::size_t>(slot);
            k->setPosition(l.CardOwnPlaceX[row][s], side == 0 ? kOwnDealY : kOpponentDealY);
            k->setRotation(0);
            k->gotoAndStop(side == 0 ? rules::Card::faceFrame(k->Id, ctx.app.settings.DeckId)
                                     : rules::Card::backFrame(ctx.app.settings.CardBackgroundId));
            screen_.container().addChild(*k);
            // Shows what is left without this card: position 4 gives frame 48, so 47 cards, and
            // the last position, 51, gives frame 1, so none.
            c.CardsInSpil.gotoAndStop(std::max(1, kDeck - position));
            screen_.container().addChild(c.CardsInSpil);
            if (position == kDeck - 1)
                c.CardDeckOnly.setVisible(false);
            // The opponent's cards appear in place at once and pass the count on directly; only
            // own cards are seen flying.
            if (side == 1) {
                k->setY(l.CardOwnPlaceY[row][s]);
                ++tt.CardAnimationId;
                return;
            }
            // x is already that of the slot, so the card moves only vertically.
            fly(*k, k->x(), l.CardOwnPlaceY[row][s], 0, screen_.scaled(7.5), MatchMode::Mixing, {},
                [this, &tt] {
                    screen_.steps().After(screen_.scaled(45), MatchMode::Mixing,
                                          [&tt] { ++tt.CardAnimationId; });
                });
        });
}

// Opens the own turn. OK on its first frame together with WaitForClick is the state MoveInput
// reads as no choice made.
void MultiDealCycle::MoveNowMulti() {
    auto& ctx = screen_.ctx();
    if (!screen_.online())
        return;
    auto& t = ctx.table.table;
    auto& c = screen_.controls();
    for (auto* k : t.CardsImage)
        if (k)
            k->Mask->gotoAndStop(1);
    c.WhoIsFirst.gotoAndPlay(kTurnMarker + kTurnMarkerSide * screen_.sideOf(t.NextPlayer));
    ReplaceCardsPositionsOnTable();
    c.OkMultiButton.gotoAndStop(1);
    ctx.state.MainModeMulti = MatchMode::WaitForClick;
    c.MainClock.gotoAndStop(MatchControls::kClockIdle);
    // The count starts from 0 before the clock is set running, so the turn gets its full time.
    ctx.state.ClockTime = 0;
    ctx.state.ClockMode = ClockMode::TikTak;
}

// Carries out the move of CurrentMatchPlace with the card in slot PlayerDropId. The captured
// cards, and the played card if it captures, must carry InGroup by now; from here the work passes
// through afterLanding, slide and countCapture to endMove.
void MultiDealCycle::AfterServerContinue() {
    auto& ctx = screen_.ctx();
    if (!screen_.online())
        return;
    auto& m = ctx.state;
    auto& t = ctx.table.table;
    const int mover = m.CurrentMatchPlace;
    const int slot = t.PlayerDropId;
    if ((mover != 0 && mover != 1) || slot < 0 || slot >= kSlots)
        return;
    auto& hand = t.OwnCards[static_cast<std::size_t>(mover)];
    if (hand.size() != kSlots)
        return;
    const int position = hand[static_cast<std::size_t>(slot)];
    auto* played = card(position);
    if (!played)
        return;
    // Stays set until endMove, or until a new deal clears it.
    carrying_ = true;
    m.MainModeMulti = MatchMode::FinishedMove;
    const auto taken = rules::takenMode(mover);
    for (const int p : t.TableCards)
        if (auto* k = card(p)) {
            // InGroup becomes the mover's taken mode and any other mode falls back to free, so
            // leftovers of an unsent choice vanish.
            k->Mode = k->Mode == rules::CardMode::InGroup ? taken : rules::CardMode::FreeOnTable;
            k->Mask->gotoAndStop(1);
        }
    if (played->Mode == rules::CardMode::InGroup)
        played->Mode = taken;
    played->Mask->gotoAndStop(1);
    played->gotoAndStop(rules::Card::faceFrame(played->Id, ctx.app.settings.DeckId));
    screen_.container().addChild(*played);
    // The slot is emptied before the layout is worked out again; position keeps the card for the
    // flight.
    hand[static_cast<std::size_t>(slot)] = -1;
    ReplaceCardsPositionsOnTable();
    ctx.table.sounds.CardSound6.play();
    played->setRotation(0);
    fly(*played, t.TargetX, t.TargetY, t.TargetRot, screen_.scaled(15), MatchMode::FinishedMove, {},
        [this, position] {
            // The card joins the table only on landing, as the last entry, and afterLanding finds
            // it there.
            screen_.ctx().table.table.TableCards.push_back(position);
            screen_.steps().After(screen_.scaled(45) + kLandedPauseMs, MatchMode::FinishedMove,
                                  [this] { afterLanding(); });
        });
}

void MultiDealCycle::afterLanding() {
    auto& ctx = screen_.ctx();
    auto& t = ctx.table.table;
    const int mover = ctx.state.CurrentMatchPlace;
    const int position = t.TableCards.empty() ? -1 : t.TableCards.back();
    auto* played = card(position);
    // The played card's own mode tells whether the move captured. If not, it stays on the table
    // among the free cards and no points are counted.
    if (!played || played->Mode != rules::takenMode(mover)) {
        for (const int p : t.TableCards)
            if (auto* k = card(p))
                k->Mode = rules::CardMode::FreeOnTable;
        screen_.CommentPlayerMoveMulti(mover, 0);
        screen_.steps().After(screen_.scaled(15), MatchMode::FinishedMove, [this] { endMove(); });
        return;
    }
    // Set only by a capture, so it names the last player who took cards in this deal.
    t.LastPlayerHand = mover;
    ctx.table.sounds.CardSound3.play();
    slide(1);
}

// Moves the taken cards, the played one included, 10 times by 50, so 500 in all: down for the own
// side, up for the opponent.
void MultiDealCycle::slide(int step) {
    auto& ctx = screen_.ctx();
    auto& t = ctx.table.table;
    const int mover = ctx.state.CurrentMatchPlace;
    const double dy = screen_.sideOf(mover) == 0 ? kSlideStep : -kSlideStep;
    for (const int p : t.TableCards)
        if (auto* k = card(p); k && k->Mode == rules::takenMode(mover))
            k->setY(k->y() + dy);
    screen_.steps().After(screen_.scaled(15), MatchMode::FinishedMove, [this, step] {
        if (step < kSteps)
            slide(step + 1);
        else
            countCapture();
    });
}

// Splits the table into taken and remaining cards and scores the taken ones. Points are stored by
// place, while the counters on screen are picked by side.
void MultiDealCycle::countCapture() {
    auto& ctx = screen_.ctx();
    auto& t = ctx.table.table;
    const int mover = ctx.state.CurrentMatchPlace;
    const auto place = static_cast<std::size_t>(mover);
    const auto side = static_cast<std::size_t>(screen_.sideOf(mover));
    std::vector<int> takenCards;
    std::vector<int> left;
    for (const int p : t.TableCards) {
        auto* k = card(p);
        if (!k)
            continue;
        if (k->Mode != rules::takenMode(mover)) {
            k->Mode = rules::CardMode::FreeOnTable;
            left.push_back(p);
            continue;
        }
        takenCards.push_back(k->Id);
        const int points = rules::Card::points(k->Id);
        t.GamePoints[place] += points;
        t.MatchPoints[place] += points;
    }
    // Frame 1 stands for zero, so a value is shown on the frame one above it.
    auto show = [](platform::Clip* counter, int value) {
        if (counter)
            counter->gotoAndStop(value + 1);
    };
    show(t.GamePointsPicture[side], t.GamePoints[place]);
    show(t.MatchPointsPicture[side], t.MatchPoints[place]);
    screen_.CommentPlayerMoveMulti(mover, rules::CommentScore::ofCapture(takenCards));
    // The taken cards leave the table here; the test for an empty table depends on it.
    t.TableCards = left;
    // Clearing the table earns one more match point, which GamePoints does not get. A capture
    // worth 3 that empties the table adds 3 to GamePoints and 4 to MatchPoints.
    if (t.TableCards.empty()) {
        const int tablas = ++t.TablePoints[place];
        if (auto* tally = t.TablePointsPicture[side]) {
            tally->gotoAndStop(tablas + 1);
            // From the sixth on the tally is drawn lower, from the eleventh on also narrower.
            if (tablas > 5)
                tally->setScaleY(kTallySqueezed);
            if (tablas > 10)
                tally->setScaleX(kTallyNarrow);
        }
        ++t.MatchPoints[place];
        show(t.MatchPointsPicture[side], t.MatchPoints[place]);
        screen_.PlayerSayTablaMulti();
    }
    screen_.steps().After(screen_.scaled(15), MatchMode::FinishedMove, [this] { endMove(); });
}

void MultiDealCycle::endMove() {
    auto& ctx = screen_.ctx();
    auto& m = ctx.state;
    auto& t = ctx.table.table;
    ReplaceCardsPositionsOnTable();
    carrying_ = false;
    const int mover = m.CurrentMatchPlace;
    // Tested after every move, so the match can end in the middle of a deal. The mover is the only
    // one whose points can have grown.
    if (t.MatchPoints[static_cast<std::size_t>(mover)] >= kTarget) {
        screen_.DeclareWinner(mover);
        return;
    }
    t.NextPlayer = (t.NextPlayer + 1) % kPlayers;
    ++t.MoveId;
    // Keeps the count in step with the moves, so that a pass starting at MoveId finds its first
    // card's turn already come.
    t.CardAnimationId = t.MoveId;
    // Moves are numbered like deck positions, so the card played as move 51 brings the number to
    // 52 and ends the deal.
    if (t.MoveId >= kDeck) {
        screen_.AllCardsAreDropedMulti();
        return;
    }
    // Has to be set before DealingMulti, which refuses to deal in another mode.
    m.MainModeMulti = MatchMode::Mixing;
    // Both hands are used up when the number reaches a pass start, so new cards come before the
    // next turn.
    if (isPassStart(t.MoveId)) {
        if (screen_.computerMatch()) {
            m.OwnMode = LockStepMode::Dealing;
            DealingMulti(t.MoveId);
        } else {
            screen_.protocol().sendCommand(CommandPhase::Dealing, t.MoveId, m.NumberOfDeals);
        }
        return;
    }
    nextTurn();
}

} // namespace match
