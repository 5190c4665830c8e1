#include "table/DealEnd.h"

#include "base/AppContext.h"
#include "base/LayoutTables.h"
#include "base/SettingsState.h"
#include "platform/Clip.h"
#include "table/Card.h"
#include "table/ScoreBoard.h"
#include "table/StepDelay.h"
#include "table/TableContext.h"
#include "table/TableControls.h"
#include "table/TableScreen.h"
#include "table/TableState.h"
#include "table/TableSteps.h"

#include <cmath>
#include <vector>

namespace table {

namespace {
constexpr int kDeck = 52;
constexpr double kSideSweep = 40;
constexpr double kTopSweep = 30;
constexpr double kSidewaysPile = 90;

// The row of hand-slot ends a seat's pile runs along: at four players the side seats use the rows of the
// pile ends (2 right, 3 left) and the top seat the top row.
std::size_t pileRow(int seat, int seats) {
    static constexpr std::size_t kFourPlayerRows[4] = {0, 2, 1, 3};
    return seats == 4 ? kFourPlayerRows[seat] : static_cast<std::size_t>(seat);
}
} // namespace

double DealEnd::stepMs() const {
    return StepDelay::ms(table_.context().app.settings, kSweepBase);
}

void DealEnd::sweepStep(int seat, double& dx, double& dy) {
    dx = seat == 1 ? kSideSweep : seat == 3 ? -kSideSweep : 0;
    dy = seat == 2 ? -kTopSweep : 0;
}

void DealEnd::AllCardsAreDroped() {
    if (table_.left())
        return;
    auto& t = table_.context().table;
    if (t.TableCards.empty()) {
        ThisIsEndOfThisGame();
        return;
    }
    const int seat = table_.score().leftoverReceiver(t.LastPlayerHand);
    for (const int pos : t.TableCards) {
        Card& card = *t.CardsImage[static_cast<std::size_t>(pos)];
        if (card.Mode == rules::CardMode::FreeOnTable)
            card.Mode = rules::takenMode(seat);
    }
    if (seat == 0) {
        slideDown(0);
        return;
    }
    if (table_.seats() == 4) {
        // Ten step delays first, then the cards slide off the seat's edge.
        table_.steps().AfterInDeal(kSteps * stepMs(), [this, seat] {
            if (!table_.left())
                carry(0, seat);
        });
        return;
    }
    auto* hands = t.RobotTwoHands;
    // The hands rest above the table; a step that is not a whole number of pixels is cut short.
    const double restY = hands ? hands->y() : kHandsLowY;
    handsDown(0, std::trunc((kHandsLowY - restY) / kSteps));
}

void DealEnd::slideDown(int step) {
    auto& t = table_.context().table;
    for (const int pos : t.TableCards) {
        Card& card = *t.CardsImage[static_cast<std::size_t>(pos)];
        card.setY(card.y() + kSlideStep);
    }
    if (step + 1 < kSteps) {
        table_.steps().AfterInDeal(stepMs(), [this, step] {
            if (!table_.left())
                slideDown(step + 1);
        });
        return;
    }
    ThisIsEndOfThisGame();
}

void DealEnd::carry(int step, int seat) {
    auto& t = table_.context().table;
    double dx = 0;
    double dy = 0;
    sweepStep(seat, dx, dy);
    for (const int pos : t.TableCards) {
        Card& card = *t.CardsImage[static_cast<std::size_t>(pos)];
        card.setPosition(card.x() + dx, card.y() + dy);
    }
    if (step + 1 < kSteps) {
        table_.steps().AfterInDeal(stepMs(), [this, step, seat] {
            if (!table_.left())
                carry(step + 1, seat);
        });
        return;
    }
    ThisIsEndOfThisGame();
}

void DealEnd::handsDown(int step, double dy) {
    auto& t = table_.context().table;
    if (auto* hands = t.RobotTwoHands) {
        if (step == 0) {
            table_.container().addChild(*hands);
            hands->gotoAndStop(1);
        }
        hands->setY(hands->y() + dy);
        hands->bringToFront();
    }
    if (step + 1 < kSteps) {
        table_.steps().AfterInDeal(stepMs(), [this, step, dy] {
            if (!table_.left())
                handsDown(step + 1, dy);
        });
        return;
    }
    table_.steps().AfterInDeal(stepMs(), [this, dy] {
        if (!table_.left())
            handsUp(0, dy);
    });
}

void DealEnd::handsUp(int step, double dy) {
    auto& t = table_.context().table;
    if (auto* hands = t.RobotTwoHands) {
        hands->setY(hands->y() - dy);
        hands->bringToFront();
    }
    for (const int pos : t.TableCards) {
        Card& card = *t.CardsImage[static_cast<std::size_t>(pos)];
        card.setY(card.y() - dy);
    }
    if (step + 1 < kSteps) {
        table_.steps().AfterInDeal(stepMs(), [this, step, dy] {
            if (!table_.left())
                handsUp(step + 1, dy);
        });
        return;
    }
    ThisIsEndOfThisGame();
}

void DealEnd::ThisIsEndOfThisGame() {
    auto& t = table_.context().table;
    auto play = table_.play();
    // The counters go idle even when the table has been left meanwhile.
    play.stock.gotoAndStop(TableControls::kStockIdleFrame);
    play.turnMarker.gotoAndStop(1);
    if (table_.left())
        return;
    // A sweep books card points only: it never counts as a tabla.
    std::vector<int> leftovers;
    for (const int pos : t.TableCards)
        leftovers.push_back(t.CardsImage[static_cast<std::size_t>(pos)]->Id);
    const int seat = table_.score().BookLeftovers(t.LastPlayerHand, leftovers);
    if (table_.reached(seat)) {
        table_.WinnerInThisMatch(seat);
        return;
    }
    Add3xPointsForCards();
}

void DealEnd::Add3xPointsForCards() {
    if (table_.left())
        return;
    auto play = table_.play();
    play.exit.setVisible(false);
    // Until the deal result is up, the mask swallows every tap.
    play.mask.removeClick(play.maskTap);
    play.mask.setVisible(true);
    play.mask.bringToFront();

    const int holder = table_.score().AwardBonus();
    layOutPiles();

    // Back to the idle frame first, so the flight starts over even after the same seat's last bonus.
    play.bonus.gotoAndStop(1);
    play.bonus.bringToFront();
    play.bonus.gotoAndStop(holder >= 0 ? 2 + kBonusFramesPerSeat * holder
                                       : table_.seating().bonusNobodyFrame);
    table_.steps().AfterInDeal(kResultPauseMs, [this] {
        if (!table_.left())
            table_.showDealResult();
    });
}

// Each pile is a line along a seat's hand slots, in deck order, so later positions lie on top: the
// human's from the left, the others from the far end of their row; a single card lies at the row's start.
void DealEnd::layOutPiles() {
    auto& ctx = table_.context();
    auto& t = ctx.table;
    const auto& l = ctx.layout;
    const int seats = table_.seats();
    int placed[4] = {0, 0, 0, 0};
    for (int pos = 0; pos < kDeck; ++pos) {
        Card& card = *t.CardsImage[static_cast<std::size_t>(pos)];
        card.setRotation(0);
        card.Mask->gotoAndStop(1);
        card.bringToFront();
        const int seat = rules::isTakenMode(card.Mode) ? rules::seatOf(card.Mode) : -1;
        if (seat < 0 || seat >= seats)
            continue;
        const std::size_t row = pileRow(seat, seats);
        const bool sideways = row >= 2;
        const auto& run = sideways ? l.CardOwnPlaceY[row] : l.CardOwnPlaceX[row];
        const double fixed = sideways ? l.CardOwnPlaceX[row][0] : l.CardOwnPlaceY[row][0];
        const int n = t.EndNumberOfCards[static_cast<std::size_t>(seat)];
        const int k = placed[seat]++;
        const double start = row == 0 ? run[0] : run[5];
        const double end = row == 0 ? run[5] : run[0];
        const double along = n > 1 ? start + k * (end - start) / (n - 1) : run[0];
        if (sideways) {
            card.setPosition(fixed, along);
            card.setRotation(kSidewaysPile);
        } else {
            card.setPosition(along, fixed);
        }
    }
}

} // namespace table
