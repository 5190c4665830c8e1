/*
 * Finds the single seat with the largest card count, or the leading pair's stronger member, from
 * the counts alone.
 */
#include "table/rules/MostCardsBonus.h"

namespace rules {

int MostCardsBonus::seatFor(std::span<const int> cardsTaken) {
    int best = -1;
    int holder = -1;
    for (int seat = 0; seat < static_cast<int>(cardsTaken.size()); ++seat) {
        if (cardsTaken[seat] > best) {
            best = cardsTaken[seat];
            holder = seat;
        } else if (cardsTaken[seat] == best) {
            // best stays, so only a larger count can take over: 5, 5, 7 gives seat 2.
            holder = -1;
        }
    }
    return holder;
}

int MostCardsBonus::seatForPairs(std::span<const int> cardsTaken) {
    const auto count = [&](int seat) {
        return seat < static_cast<int>(cardsTaken.size()) ? cardsTaken[seat] : 0;
    };
    const int evenPair = count(0) + count(2);
    const int oddPair = count(1) + count(3);
    if (evenPair == oddPair)
        return -1;
    const int lower = evenPair > oddPair ? 0 : 1;
    // Counts 10, 12, 15, 12 make 25 against 24, and seat 2 is booked.
    return count(lower) < count(lower + 2) ? lower + 2 : lower;
}

} // namespace rules
