/*
 * Converts between a position in the deck and the pass, seat and slot it is dealt to, counting
 * from the first card after the opening ones. Bad arguments yield -1, false or an untouched
 * default Placement.
 */
#include "table/rules/DealOrder.h"

namespace rules {

int DealOrder::passStart(int players, int pass) {
    if (pass < 0 || pass >= passCount(players))
        return -1;
    return kOpeningCards + pass * passSize(players);
}

bool DealOrder::isPassStart(int players, int position) {
    if (!validPlayers(players) || position < kOpeningCards || position >= kDeckSize)
        return false;
    return (position - kOpeningCards) % passSize(players) == 0;
}

DealOrder::Placement DealOrder::placementOf(int position, int firstPlayer, int players) {
    Placement placement;
    if (!validPlayers(players) || firstPlayer < 0 || firstPlayer >= players || position < kOpeningCards ||
        position >= kDeckSize)
        return placement;
    const int offset = position - kOpeningCards;
    const int inPass = offset % passSize(players);
    placement.pass = offset / passSize(players);
    // Each run of kHandSize cards goes to one seat, wrapping around: with four players and
    // firstPlayer 3, the second run goes to (3 + 1) % 4 = seat 0.
    placement.seat = (firstPlayer + inPass / kHandSize) % players;
    placement.slot = inPass % kHandSize;
    return placement;
}

int DealOrder::positionOf(int pass, int seat, int slot, int firstPlayer, int players) {
    const int start = passStart(players, pass);
    if (start < 0 || seat < 0 || seat >= players || firstPlayer < 0 || firstPlayer >= players || slot < 0 ||
        slot >= kHandSize)
        return -1;
    // Adding players keeps the remainder from going negative: for seat 1 and firstPlayer 3 of
    // four, (1 - 3 + 4) % 4 = 2.
    const int order = (seat - firstPlayer + players) % players;
    return start + order * kHandSize + slot;
}

} // namespace rules
