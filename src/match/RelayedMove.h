#pragma once

#include "table/rules/CardMode.h"

#include <array>
#include <span>
#include <vector>

namespace match {

// The check every relayed move passes before either client carries it out. The room checks no move, so
// a client that sends a move out of turn, for a stale deck pointer, from an empty hand slot, or taking
// cards that are not free on the table or do not add up to the played card, must not change the table.
class RelayedMove {
  public:
    struct Move {
        int place = -1;         // the mover's match place
        int moveId = -1;        // the deck pointer the mover saw
        int slot = -1;          // hand slot 0-5 of the played card
        std::vector<int> taken; // deck positions of the taken table cards
    };
    // What the table holds, by deck position, and whose turn it is.
    struct Table {
        std::span<const int> hand;             // the mover's hand slots (deck positions, -1 empty)
        std::span<const int> tableCards;       // deck positions on the table
        std::span<const int> cardNumber;       // card number by deck position
        std::span<const rules::CardMode> mode; // card state by deck position
        int nextPlayer = -1;
        int moveId = -1;
    };

    static bool legal(const Move& move, const Table& table);
};

} // namespace match
