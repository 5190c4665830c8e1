#include "table/DealEnd.h"

#include "base/AppContext.h"
#include "base/LayoutTables.h"
#include "base/SettingsState.h"
#include "platform/Clip.h"
#include "table/Card.h"
#include "table/DealResultBoard.h"
#include "table/MatchEnd.h"
#include "table/ScoreBoard.h"
#include "table/StepDelay.h"
#include "table/TableContext.h"
#include "table/TableControls.h"
#include "table/TableState.h"
#include "table/TableSteps.h"
#include "table/TwoPlayerTableScreen.h"
#include "table/rules/Card.h"
#include "table/rules/MostCardsBonus.h"

#include <cmath>
#include <span>

namespace table {

namespace {
constexpr int kDeck = 52;
constexpr int kSeats = 2;
constexpr int kBonusFrameNobody = 75;
constexpr int kBonusFramesPerSeat = 36;
} // namespace

double DealEnd::stepMs() const {
    return StepDelay::ms(table_.context().app.settings, kSweepBase);
}

int DealEnd::receiver() const {
    const int last = table_.context().table.LastPlayerHand;
    return last >= 0 && last < kSeats ? last : 0;
}

void DealEnd::AllCardsAreDroped() {
    if (table_.matchEnd().left())
        return;
    auto& t = table_.context().table;
    if (t.TableCards.empty()) {
        ThisIsEndOfThisGame();
        return;
    }
    const int seat = receiver();
    for (const int pos : t.TableCards) {
        Card& card = *t.CardsImage[static_cast<std::size_t>(pos)];
        if (card.Mode == rules::CardMode::FreeOnTable)
            card.Mode = rules::takenMode(seat);
    }
    if (seat == 0) {
        slideDown(0);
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
            if (!table_.matchEnd().left())
                slideDown(step + 1);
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
            if (!table_.matchEnd().left())
                handsDown(step + 1, dy);
        });
        return;
    }
    table_.steps().AfterInDeal(stepMs(), [this, dy] {
        if (!table_.matchEnd().left())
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
            if (!table_.matchEnd().left())
                handsUp(step + 1, dy);
        });
        return;
    }
    ThisIsEndOfThisGame();
}

void DealEnd::ThisIsEndOfThisGame() {
    auto& ctx = table_.context();
    auto& t = ctx.table;
    auto& c = table_.controls();
    // The counters go idle even when the table has been left meanwhile.
    c.CardsInSpil.gotoAndStop(TableControls::kStockIdleFrame);
    c.WhoIsFirst.gotoAndStop(1);
    if (table_.matchEnd().left())
        return;
    const int seat = receiver();
    // A sweep books card points only: it never counts as a tabla.
    for (const int pos : t.TableCards)
        table_.score().AddPoints(seat, rules::Card::points(t.CardsImage[static_cast<std::size_t>(pos)]->Id));
    if (table_.matchEnd().reached(seat)) {
        table_.matchEnd().WinnerInThisMatch(seat);
        return;
    }
    Add3xPointsForCards();
}

void DealEnd::Add3xPointsForCards() {
    auto& ctx = table_.context();
    auto& t = ctx.table;
    auto& c = table_.controls();
    c.Exit6Button.setVisible(false);
    // Until the deal result is up, the mask swallows every tap.
    c.TotalMaskPicture.removeClick(DealResultBoard::kMaskHandler);
    c.TotalMaskPicture.setVisible(true);
    c.TotalMaskPicture.bringToFront();

    t.EndNumberOfCards.fill(0);
    for (const auto* card : t.CardsImage) {
        const int seat = rules::takenSeatOf(card->Mode);
        if (seat >= 0 && seat < static_cast<int>(t.EndNumberOfCards.size()))
            ++t.EndNumberOfCards[static_cast<std::size_t>(seat)];
    }
    t.WhoTakesMaxCards = rules::MostCardsBonus::seatFor(std::span<const int>(t.EndNumberOfCards));
    layOutPiles();

    // Back to the idle frame first, so the flight starts over even after the same seat's last bonus.
    c.PlayerPlus3.gotoAndStop(1);
    c.PlayerPlus3.bringToFront();
    if (t.WhoTakesMaxCards >= 0) {
        c.PlayerPlus3.gotoAndStop(2 + kBonusFramesPerSeat * t.WhoTakesMaxCards);
        table_.score().AddPoints(t.WhoTakesMaxCards, rules::MostCardsBonus::kPoints);
    } else {
        c.PlayerPlus3.gotoAndStop(kBonusFrameNobody);
    }
    table_.steps().AfterInDeal(kResultPauseMs, [this] {
        if (!table_.matchEnd().left())
            table_.matchEnd().board().ShowGameResults();
    });
}

// Each pile is a row across the hand slots: the human's from the left, the computer's from the right, so
// the later deck positions lie on top in both.
void DealEnd::layOutPiles() {
    auto& ctx = table_.context();
    auto& t = ctx.table;
    const auto& l = ctx.layout;
    const double left = l.CardOwnPlaceX[0][0];
    const double right = l.CardOwnPlaceX[0][5];
    int placed[kSeats] = {0, 0};
    for (int pos = 0; pos < kDeck; ++pos) {
        Card& card = *t.CardsImage[static_cast<std::size_t>(pos)];
        card.setRotation(0);
        card.Mask->gotoAndStop(1);
        card.bringToFront();
        const int seat = rules::takenSeatOf(card.Mode);
        if (seat < 0 || seat >= kSeats)
            continue;
        const auto row = static_cast<std::size_t>(seat);
        const int n = t.EndNumberOfCards[row];
        const int k = placed[seat]++;
        double x = l.CardOwnPlaceX[row][0];
        if (n > 1) {
            const double offset = k * (right - left) / (n - 1);
            x = seat == 0 ? l.CardOwnPlaceX[0][0] + offset : l.CardOwnPlaceX[1][5] - offset;
        }
        card.setPosition(x, l.CardOwnPlaceY[row][0]);
    }
}

} // namespace table
