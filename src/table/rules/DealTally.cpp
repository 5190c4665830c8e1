/*
 * Keeps per-seat counts of cards, card points and tablas for one deal, filled capture by capture
 * and then by the leftover sweep. Both paths go through one booking step, while the bonus is
 * worked out from the counts on request and not stored, so totals read before the sweep can name a
 * different holder.
 */
#include "table/rules/DealTally.h"

#include "table/rules/Card.h"
#include "table/rules/MostCardsBonus.h"

namespace rules {

DealTally::DealTally(int seats) : seats_(seats == 4 ? 4 : 2) {}

// Indexes the arrays unchecked, so callers pass a seat already validated.
int DealTally::book(int seat, std::span<const int> cards) {
    int gained = 0;
    for (int card : cards) {
        if (!Card::isValid(card))
            continue;
        ++cards_[seat];
        gained += Card::points(card);
    }
    points_[seat] += gained;
    return gained;
}

int DealTally::recordCapture(int seat, std::span<const int> takenCards, bool tableEmptied) {
    if (!validSeat(seat))
        return 0;
    int gained = book(seat, takenCards);
    if (tableEmptied) {
        ++tablas_[seat];
        // Added after booking, so points_ keeps card points only.
        ++gained;
    }
    return gained;
}

int DealTally::sweepLeftover(int lastCapturer, std::span<const int> leftover) {
    return book(leftoverReceiver(lastCapturer), leftover);
}

int DealTally::bonusSeat(bool pairsMode) const {
    const std::span<const int> counts(cards_.data(), static_cast<std::size_t>(seats_));
    return pairsMode && seats_ == 4 ? MostCardsBonus::seatForPairs(counts) : MostCardsBonus::seatFor(counts);
}

DealTally::SeatTotals DealTally::totals(int seat, bool pairsMode) const {
    SeatTotals t;
    if (!validSeat(seat))
        return t;
    t.cards = cards_[seat];
    t.cardPoints = points_[seat];
    t.tablas = tablas_[seat];
    t.bonus = bonusSeat(pairsMode) == seat ? MostCardsBonus::kPoints : 0;
    t.gamePoints = t.cardPoints + t.bonus;
    t.matchGain = t.gamePoints + t.tablas;
    return t;
}

} // namespace rules
