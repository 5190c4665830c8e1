#pragma once

#include <span>

namespace rules {

// Who gets the 3-point bonus for the most cards taken in a deal. Nobody gets it on equal counts.
class MostCardsBonus {
  public:
    static constexpr int kPoints = 3;

    // The seat with the strictly largest count, -1 when the largest count is shared (or no counts).
    static int seatFor(std::span<const int> cardsTaken);
    // Pairs mode, seats 0 + 2 against 1 + 3: the pair with more cards gets it, booked on its member with
    // more cards (the lower seat when the two are level); -1 when the pairs are level. Counts missing from
    // a short span count 0.
    static int seatForPairs(std::span<const int> cardsTaken);
};

} // namespace rules
