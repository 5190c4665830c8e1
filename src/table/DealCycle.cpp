/*
 * Runs a deal from the start tap to the last card. SetDataForNewMatch readies the table and waits
 * for the tap; SetDataForNewGame shuffles and lays the opening cards; Dealling hands out one pass;
 * MoveNow and EndMove then hand the turn on until the pass is played, and either another pass or
 * the end of the deal follows. CardAnimationId counts the landed cards and lines up the
 * animations: a queued card waits until the count equals its own position. MainMode ties delayed
 * steps to their phase, so it has to be set before the steps that depend on it are queued.
 */
#include "table/DealCycle.h"

#include "base/AppContext.h"
#include "base/LayoutTables.h"
#include "base/MatchSettings.h"
#include "base/SceneSteps.h"
#include "base/ScreenHost.h"
#include "base/SettingsState.h"
#include "base/Sounds.h"
#include "mascot/QW_Zumbel.h"
#include "platform/Clip.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "table/Card.h"
#include "table/ComputerMove.h"
#include "table/DealEnd.h"
#include "table/HumanMove.h"
#include "table/MainMode.h"
#include "table/ScoreBoard.h"
#include "table/StepDelay.h"
#include "table/TableCommentary.h"
#include "table/TableContext.h"
#include "table/TableControls.h"
#include "table/TableLayout.h"
#include "table/TableScreen.h"
#include "table/TableState.h"
#include "table/TableSteps.h"
#include "table/rules/Card.h"
#include "table/rules/DealOrder.h"
#include "table/rules/DealingAdvantage.h"
#include "table/rules/Shuffle.h"

namespace table {

namespace {
constexpr int kDeck = 52;
constexpr int kSteps = 10;
constexpr int kOpeningCards = rules::DealOrder::kOpeningCards;
// Below the 480 high window, so the human's cards rise into view.
constexpr double kHumanDealY = 530;
constexpr int kTurnFramesPerSeat = 20;
// Fan angle of a side hand: slot 2 gives 54 + 24 = 78, turned to -78 for seat 1 and 78 for seat 3;
// seat 2 multiplies it by zero and stays straight.
constexpr int kSideTurnBase = 54;
constexpr int kSideTurnPerSlot = 12;
constexpr int kTopSeat = 2;

// The slot tables of a table: its opening layout and its hand slots by seat.
struct Slots {
    const std::vector<double>& openX;
    const std::vector<double>& openY;
    const std::vector<double>& openRot;
    const base::LayoutTables::HandRows& handX;
    const base::LayoutTables::HandRows& handY;
};
Slots slotsOf(const TableContext& ctx, int seats) {
    const auto& l = ctx.layout;
    if (seats == 4)
        return {l.TablePosXx4[0], l.TablePosYx4[0], l.TableRotx4[0], l.CardOwnPlaceXx4, l.CardOwnPlaceYx4};
    return {l.TablePosX[0], l.TablePosY[0], l.TableRot[0], l.CardOwnPlaceX, l.CardOwnPlaceY};
}
} // namespace

Card& DealCycle::card(int position) {
    return *table_.context().table.CardsImage[static_cast<std::size_t>(position)];
}

void DealCycle::showStockCount(int count) {
    // Frame 1 is the empty stock, so a count of 52 shows frame 53.
    table_.play().stock.gotoAndStop(count + 1);
}

void DealCycle::SetDataForNewMatch() {
    auto& ctx = table_.context();
    auto& t = ctx.table;
    auto play = table_.play();
    ctx.app.HideBanner();
    table_.steps().NewGeneration();
    t.MainMode = MainMode::Prepare;
    // A seat left over from a four-player match is not at a two-player table: the leftover rule says who
    // stands in for it.
    t.LastPlayerHand = table_.score().leftoverReceiver(t.LastPlayerHand);

    const bool resumes = table_.resumesMatch();
    // A resumed match keeps its score and its first player; a new one clears the score and draws
    // the seat. The deal's own points are reset in both cases.
    if (!resumes)
        table_.score().ResetMatch();
    table_.placeMatchCounters();
    table_.score().ResetDeal();

    for (auto* card : t.CardsImage) {
        table_.container().addChild(*card);
        // Parked left of the window until SetDataForNewGame lays them on the stock.
        card->setX(-300);
        card->Mask->gotoAndStop(1);
    }
    play.mask.setVisible(false);

    if (!resumes)
        t.FirstPlayer = ctx.app.rt.random.pick(table_.seats());
    t.CurrentPlayer = t.FirstPlayer;
    play.turnMarker.gotoAndStop(2);
    play.stock.gotoAndStop(TableControls::kStockIdleFrame);

    auto& overlay = play.startOverlay;
    overlay.gotoAndStop(2);
    if (play.startTexts)
        play.startTexts->Follow();
    overlay.setVisible(true);
    overlay.setMouseEnabled(true);
    ctx.app.host.putOnTop(overlay);
    table_.liftAboveStartOverlay();
    overlay.addClick(kStartTap, [this] { StartAfterClick(); });

    const auto& seating = table_.seating();
    ctx.app.WithPC([&seating](mascot::QW_Zumbel& f) {
        f.Move(seating.figureX, seating.figureY, 30);
        f.setScale(0.5);
    });
    table_.commentary().StartClickSpeak(table_.container());
}

void DealCycle::StartAfterClick() {
    auto& overlay = table_.play().startOverlay;
    // The handler goes first, so a second tap during the pause below cannot queue another deal.
    overlay.removeClick(kStartTap);
    overlay.setMouseEnabled(false);
    table_.lowerFromStartOverlay();
    overlay.gotoAndStop(3);
    if (auto* texts = table_.play().startTexts)
        texts->Follow();
    table_.commentary().StartTapped();
    table_.steps().After(table_.seating().startTapMs, MainMode::Prepare, [this] { SetDataForNewGame(); });
}

void DealCycle::SetDataForNewGame() {
    auto& ctx = table_.context();
    auto& t = ctx.table;
    auto play = table_.play();
    const auto& seating = table_.seating();
    if (seating.dealMovesSceneToken)
        ctx.scenes.Begin();
    ctx.app.HideBanner();
    table_.steps().NewGeneration();

    // Zero means the dealing advantage is still unused in this deal; dealingAdvantage keeps the
    // mark.
    t.TakeCards = 0;
    table_.score().ResetDeal();
    table_.dealStarting();
    t.CurrentPlayer = t.FirstPlayer;
    play.dealer.gotoAndStop(t.FirstPlayer + 2);
    play.turnMarker.gotoAndStop(seating.turnMarkerFrame + kTurnFramesPerSeat * t.FirstPlayer);

    t.Cards.assign(kDeck, 0);
    const int back = rules::Card::backFrame(ctx.app.settings.CardBackgroundId);
    for (int i = 0; i < kDeck; ++i) {
        t.Cards[static_cast<std::size_t>(i)] = i;
        Card& obj = card(i);
        table_.container().addChild(obj);
        obj.setPosition(seating.stockX, seating.stockY);
        obj.setRotation(0);
        obj.gotoAndStop(back);
        obj.Mask->gotoAndStop(1);
        obj.bringToFront();
        obj.Mode = rules::CardMode::InStock;
        obj.Id = i;
        obj.Value = rules::Card::value(i);
    }
    for (auto& hand : t.OwnCards)
        hand.assign(rules::DealOrder::kHandSize, -1);
    showStockCount(kDeck);
    // The loop above raised all 52 cards, so the stock and then the dealer are lifted over them
    // again.
    play.stock.bringToFront();
    play.dealer.bringToFront();

    // The objects keep their deck positions; only the card numbers move.
    rules::Shuffle::shuffle(t.Cards, ctx.app.rt.random);
    for (int i = 0; i < kDeck; ++i) {
        Card& obj = card(i);
        // Id has to follow the shuffled list, since faces and captures go by it.
        obj.Id = t.Cards[static_cast<std::size_t>(i)];
        obj.Value = rules::Card::value(obj.Id);
    }

    t.TableCards.clear();
    // Must be zero before the opening cards are queued: card 0 waits for exactly this count.
    t.CardAnimationId = 0;
    // Set before the queueing too, as the opening waits are tied to Mixing and flyOpeningCard
    // gives up in another mode.
    t.MainMode = MainMode::Mixing;
    table_.commentary().DealShuffled(table_.container(), t.FirstPlayer);

    const int deck = ctx.app.settings.DeckId;
    // All opening cards are queued at once, yet fly one by one: card 2 starts only when cards 0
    // and 1 have landed and the count is 2.
    for (int k = 0; k < kOpeningCards; ++k) {
        t.TableCards.push_back(k);
        Card& obj = card(k);
        obj.gotoAndStop(rules::Card::faceFrame(obj.Id, deck));
        obj.Mode = rules::CardMode::FreeOnTable;
        DropTalonCard(k);
    }

    auto& steps = table_.steps();
    const double wait = StepDelay::ms(ctx.app.settings, kSetUpWaitBase);
    steps.After(wait, MainMode::Mixing, [this, wait] {
        table_.steps().WaitUntil(
            MainMode::Mixing, wait,
            [this] { return table_.context().table.CardAnimationId == kOpeningCards; },
            [this] {
                table_.AttachCardHandlers();
                table_.openingLanded();
                auto& exit = table_.play().exit;
                exit.gotoAndStop(1);
                exit.setVisible(true);
                exit.bringToFront();
                // The count now equals the number of opening cards, which is the deck position
                // where the first pass starts.
                Dealling(table_.context().table.CardAnimationId);
            });
    });
}

void DealCycle::DropTalonCard(int position) {
    auto& ctx = table_.context();
    table_.steps().WaitUntil(
        MainMode::Mixing, StepDelay::ms(ctx.app.settings, kOpeningWaitBase),
        [this, position] { return table_.context().table.CardAnimationId == position; },
        [this, position] {
            auto& r = table_.context();
            r.sounds.CardSound7.play();
            Card& obj = card(position);
            obj.bringToFront();
            const auto slots = slotsOf(r, table_.seats());
            const auto slot = static_cast<std::size_t>(position);
            const double dx = (slots.openX[slot] - obj.x()) / kSteps;
            const double dy = (slots.openY[slot] - obj.y()) / kSteps;
            // The angle needs no start value: SetDataForNewGame turned each card to 0.
            const double dr = slots.openRot[slot] / kSteps;
            flyOpeningCard(position, 0, dx, dy, dr);
        },
        [this] { table_.context().table.CardAnimationId = kDeck; });
}

void DealCycle::flyOpeningCard(int position, int step, double dx, double dy, double dr) {
    auto& ctx = table_.context();
    auto& t = ctx.table;
    if (t.MainMode != MainMode::Mixing) {
        // 52 is no card's position (they run from 0 to 51), so no card still waiting takes the
        // count for its turn.
        t.CardAnimationId = kDeck;
        return;
    }
    // The flying card has already left the stock: for the first one 51 - 0 = 51, the same as 52 -
    // 1 after it has landed.
    showStockCount(51 - t.CardAnimationId);
    Card& obj = card(position);
    obj.setPosition(obj.x() + dx, obj.y() + dy);
    obj.setRotation(obj.rotation() + dr);
    if (step + 1 < kSteps) {
        // AfterInDeal is given no mode, so the callbacks check MainMode themselves.
        table_.steps().AfterInDeal(
            StepDelay::ms(ctx.app.settings, kOpeningFlightBase),
            [this, position, step, dx, dy, dr] { flyOpeningCard(position, step + 1, dx, dy, dr); });
        return;
    }
    const auto slots = slotsOf(ctx, table_.seats());
    const auto slot = static_cast<std::size_t>(position);
    obj.setPosition(slots.openX[slot], slots.openY[slot]);
    obj.setRotation(slots.openRot[slot]);
    table_.steps().AfterInDeal(StepDelay::ms(ctx.app.settings, kOpeningLandBase), [this] {
        auto& tt = table_.context().table;
        if (tt.MainMode != MainMode::Mixing) {
            tt.CardAnimationId = kDeck;
            return;
        }
        // This releases the next waiting card, whose position now equals the count.
        ++tt.CardAnimationId;
        showStockCount(kDeck - tt.CardAnimationId);
    });
}

void DealCycle::Dealling(int passStart) {
    auto& ctx = table_.context();
    auto& t = ctx.table;
    const int seats = table_.seats();
    if (t.MainMode != MainMode::Mixing || !rules::DealOrder::isPassStart(seats, passStart))
        return;
    ctx.app.host.putOnTop(table_.play().startOverlay);
    // Comes before the cards are handed out, because it may exchange card numbers between two
    // positions, and DealCard draws the faces from them.
    if (table_.seating().dealingAdvantage)
        dealingAdvantage(passStart);

    const int passSize = rules::DealOrder::passSize(seats);
    for (int pos = passStart; pos < passStart + passSize; ++pos) {
        const auto placement = rules::DealOrder::placementOf(pos, t.FirstPlayer, seats);
        if (placement.seat < 0)
            return;
        t.NextPlayer = placement.seat;
        auto& hand = t.OwnCards[static_cast<std::size_t>(placement.seat)];
        hand.resize(rules::DealOrder::kHandSize, -1);
        // The hands are filled at once for the whole pass; the picture follows as DealCard's waits
        // come due.
        hand[static_cast<std::size_t>(placement.slot)] = pos;
        Card& obj = card(pos);
        obj.Mode = rules::handMode(placement.seat);
        obj.DropId = placement.slot;
        DealCard(placement.seat, pos, placement.slot);
    }

    const double wait = StepDelay::ms(ctx.app.settings, kPassWaitBase);
    table_.steps().WaitUntil(
        MainMode::Mixing, wait,
        [this, passStart, passSize] {
            return table_.context().table.CardAnimationId == passStart + passSize;
        },
        [this, passSize] {
            auto& r = table_.context();
            r.app.host.putOnTop(table_.play().startOverlay);
            // MoveId starts where the pass began, so it meets the count when all cards of the pass
            // are played: after a pass of 8 that brings the count to 28, it would run from 20 to
            // 28.
            r.table.MoveId = r.table.CardAnimationId - passSize;
            table_.steps().After(StepDelay::ms(r.app.settings, kFirstTurnBase), MainMode::Mixing,
                                 [this] { MoveNow(); });
        });
}

void DealCycle::dealingAdvantage(int passStart) {
    auto& ctx = table_.context();
    auto& t = ctx.table;
    bool used = t.TakeCards != 0;
    // The rule is given the mark and may change it; TakeCards carries it to the next pass, so a
    // use is remembered for the whole deal.
    const auto exchange = rules::DealingAdvantage::beforePass(
        t.Cards, passStart, t.FirstPlayer, ctx.match.CurrentTournamentLevelId, used, ctx.app.rt.random);
    t.TakeCards = used ? 1 : 0;
    if (!exchange.swapped())
        return;
    // beforePass changed the numbers in the deck; the two objects stay where they are and take
    // over the new Id and Value.
    for (const int pos : {exchange.computerPosition, exchange.humanPosition}) {
        Card& obj = card(pos);
        obj.Id = t.Cards[static_cast<std::size_t>(pos)];
        obj.Value = rules::Card::value(obj.Id);
    }
}

void DealCycle::DealCard(int seat, int position, int slot) {
    auto& ctx = table_.context();
    table_.play().turnMarker.gotoAndStop(1);
    table_.cardDealing();
    table_.steps().WaitUntil(
        MainMode::Mixing, StepDelay::ms(ctx.app.settings, kDealtWaitBase),
        [this, position] { return table_.context().table.CardAnimationId == position; },
        [this, seat, position, slot] {
            auto& r = table_.context();
            if (seat == 0)
                r.sounds.CardSound7.play();
            Card& obj = card(position);
            const auto slots = slotsOf(r, table_.seats());
            const auto row = static_cast<std::size_t>(seat);
            const auto k = static_cast<std::size_t>(slot);
            // The human's card is put below the window and still has to rise; the others go
            // straight to their slots.
            obj.setPosition(slots.handX[row][k], seat == 0 ? kHumanDealY : slots.handY[row][k]);
            const bool turned = seat != 0 && table_.seating().turnedHands;
            obj.setRotation(turned ? (kSideTurnBase + kSideTurnPerSlot * slot) * (seat - kTopSeat) : 0);
            obj.gotoAndStop(seat == 0 ? rules::Card::faceFrame(obj.Id, r.app.settings.DeckId)
                                      : rules::Card::backFrame(r.app.settings.CardBackgroundId));
            // Position 12 is the thirteenth card, which leaves 51 - 12 = 39 in the stock.
            showStockCount(51 - position);
            table_.play().stock.bringToFront();
            // Only the human's card rises and is counted by landDealtCard; a computer's card is
            // counted here at once.
            if (seat == 0)
                riseDealtCard(position, 0);
            else
                ++r.table.CardAnimationId;
        },
        [this] { table_.context().table.CardAnimationId = kDeck; });
}

void DealCycle::riseDealtCard(int position, int step) {
    auto& ctx = table_.context();
    auto& t = ctx.table;
    if (t.MainMode != MainMode::Mixing) {
        t.CardAnimationId = kDeck;
        return;
    }
    Card& obj = card(position);
    // The first slot's height serves the whole hand. With a target of 430, each step would be (430
    // - 530) / 10 = -10.
    const double targetY = slotsOf(ctx, table_.seats()).handY[0][0];
    obj.setY(obj.y() + (targetY - kHumanDealY) / kSteps);
    if (step + 1 < kSteps) {
        table_.steps().AfterInDeal(StepDelay::ms(ctx.app.settings, kDealtRiseBase),
                                   [this, position, step] { riseDealtCard(position, step + 1); });
        return;
    }
    obj.setY(targetY);
    table_.steps().AfterInDeal(StepDelay::ms(ctx.app.settings, kDealtLandBase), [this] { landDealtCard(); });
}

void DealCycle::landDealtCard() {
    auto& t = table_.context().table;
    if (t.MainMode != MainMode::Mixing) {
        t.CardAnimationId = kDeck;
        return;
    }
    ++t.CardAnimationId;
}

void DealCycle::MoveNow() {
    auto& t = table_.context().table;
    for (auto* obj : t.CardsImage)
        obj->Mask->gotoAndStop(1);
    table_.play().turnMarker.gotoAndStop(table_.seating().turnMarkerFrame +
                                         kTurnFramesPerSeat * t.CurrentPlayer);
    if (t.CurrentPlayer == 0) {
        // The mode comes first: PlayerMove returns at once in any other, and RobotMove's step is
        // tied to Robot.
        t.MainMode = MainMode::Player;
        PlayerMove(0);
    } else {
        t.MainMode = MainMode::Robot;
        RobotMove(t.CurrentPlayer);
    }
}

void DealCycle::PlayerMove(int /*seat*/) {
    auto& ctx = table_.context();
    if (ctx.table.MainMode != MainMode::Player)
        return;
    TableLayout::FindTargetPositions(ctx, table_.seats());
    table_.play().ok.gotoAndStop(1);
    table_.human().BeginTurn();
    // Set last, after the target and the turn are ready. No step is queued here; the turn now
    // waits for the human.
    ctx.table.MainMode = MainMode::WaitForClick;
}

void DealCycle::RobotMove(int seat) {
    TableLayout::FindTargetPositions(table_.context(), table_.seats());
    table_.steps().After(kRobotPauseMs, MainMode::Robot,
                         [this, seat] { table_.computer().RobotMoveNow(seat); });
}

void DealCycle::EndMove(int seat, bool freeTable) {
    auto& ctx = table_.context();
    auto& t = ctx.table;
    // Checked before anything else, so a match can end in the middle of a pass with cards still in
    // hand.
    if (table_.reached(seat)) {
        table_.WinnerInThisMatch(seat);
        return;
    }
    if (freeTable)
        for (const int pos : t.TableCards) {
            Card& obj = card(pos);
            obj.Mask->gotoAndStop(1);
            obj.Mode = rules::CardMode::FreeOnTable;
        }
    ++t.MoveId;
    const int seats = table_.seats();
    // Equal counts mean that the cards dealt so far have been played. Below 52 the next pass
    // follows, otherwise the deal is over.
    if (t.MoveId == t.CardAnimationId) {
        if (t.CardAnimationId < kDeck) {
            // The seat moves on here because MoveNow, after the new pass, starts from
            // CurrentPlayer.
            t.CurrentPlayer = rules::DealOrder::nextSeat(t.CurrentPlayer, seats);
            // Dealling does nothing outside Mixing.
            t.MainMode = MainMode::Mixing;
            Dealling(t.CardAnimationId);
        } else {
            table_.dealEnd().AllCardsAreDroped();
        }
        return;
    }
    t.CurrentPlayer = rules::DealOrder::nextSeat(t.CurrentPlayer, seats);
    MoveNow();
}

} // namespace table
