#pragma once

#include "table/rules/CardMode.h"

#include <array>
#include <span>

namespace rules {

// The score sheet of one deal: cards taken, card points and tablas per seat, the leftover sweep and the
// most-cards bonus. Card points reach both the deal's points and the match total; a tabla only the match
// total (and the tabla tally); the bonus both. A full deck brings 22 card points.
class DealTally {
  public:
    struct SeatTotals {
        int cards = 0;
        int cardPoints = 0;
        int tablas = 0;
        int bonus = 0;      // 3 for the bonus holder after the deal
        int gamePoints = 0; // card points + bonus (the deal's points)
        int matchGain = 0;  // what the deal adds to the match total: card points + bonus + tablas
    };

    // 2 or 4 seats; any other number gives 2.
    explicit DealTally(int seats = 2);

    int seats() const { return seats_; }
    bool validSeat(int seat) const { return seat >= 0 && seat < seats_; }

    // A capture by `seat`: every card taken, the played card included. `tableEmptied` books a tabla.
    // Returns the match points it brings (0 and nothing booked for an invalid seat).
    int recordCapture(int seat, std::span<const int> takenCards, bool tableEmptied);
    // Who receives the cards left on the table at the deal's end: the seat that captured last, or seat 0
    // when that seat does not sit at this table (the last capture of a four-player match carried into a
    // two-player one). The sweep animation and the booking both ask here, so they cannot disagree.
    int leftoverReceiver(int lastCapturer) const { return validSeat(lastCapturer) ? lastCapturer : 0; }
    // Books the leftovers to leftoverReceiver(lastCapturer): their points, never a tabla. Returns the
    // points.
    int sweepLeftover(int lastCapturer, std::span<const int> leftover);

    int cardsTaken(int seat) const { return validSeat(seat) ? cards_[seat] : 0; }
    int cardPoints(int seat) const { return validSeat(seat) ? points_[seat] : 0; }
    int tablas(int seat) const { return validSeat(seat) ? tablas_[seat] : 0; }
    // The bonus holder from the counts so far (-1 for nobody); pairs mode only with four seats.
    int bonusSeat(bool pairsMode) const;
    SeatTotals totals(int seat, bool pairsMode) const;

  private:
    int book(int seat, std::span<const int> cards);

    int seats_;
    std::array<int, kMaxSeats> cards_{};
    std::array<int, kMaxSeats> points_{};
    std::array<int, kMaxSeats> tablas_{};
};

} // namespace rules
