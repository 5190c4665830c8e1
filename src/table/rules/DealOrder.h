#pragma once

namespace rules {

// How deck positions are laid out in a deal: positions 0..3 are the opening table cards, the rest go out in
// dealing passes of six cards per seat, seat by seat from the seat dealt first. Two players: passes of 12
// at 4, 16, 28 and 40; four players: passes of 24 at 4 and 28.
class DealOrder {
  public:
    static constexpr int kDeckSize = 52;
    static constexpr int kOpeningCards = 4;
    static constexpr int kHandSize = 6;

    struct Placement {
        int seat = -1; // -1: an opening table card (or a position outside the deck)
        int slot = -1; // hand slot 0..5
        int pass = -1; // dealing pass index
    };

    static bool validPlayers(int players) { return players == 2 || players == 4; }
    static int passSize(int players) { return kHandSize * players; }
    static int passCount(int players) {
        return validPlayers(players) ? (kDeckSize - kOpeningCards) / passSize(players) : 0;
    }
    // First deck position of pass `pass`, -1 when there is no such pass.
    static int passStart(int players, int pass);
    static bool isPassStart(int players, int position);
    // Who receives the card at a deck position, for the seat dealt first.
    static Placement placementOf(int position, int firstPlayer, int players);
    // The deck position that pass `pass` deals to hand slot `slot` of `seat`, -1 when out of range.
    static int positionOf(int pass, int seat, int slot, int firstPlayer, int players);
    // The next seat in turn order.
    static int nextSeat(int seat, int players) { return validPlayers(players) ? (seat + 1) % players : 0; }
};

} // namespace rules
