#pragma once

#include "platform/Random.h"

#include <array>
#include <span>

namespace rules {

// The game's shuffle: every deck position i from 0 to 51 in turn exchanges its card with position
// int(r * 51.99), so position 51 is drawn slightly less often than the others. Used for the table decks
// and the online computer match's deck strings alike.
class Shuffle {
  public:
    static constexpr int kDeckSize = 52;

    // The position a draw r selects; draws outside [0, 1) are held inside the deck.
    static int swapPosition(double r);
    // Shuffles in place; a deck of another size is left as it is.
    static void shuffle(std::span<int> cardsByPosition, platform::Random& random);
    // Card numbers 0..51 in order.
    static std::array<int, kDeckSize> orderedDeck();
    static std::array<int, kDeckSize> shuffledDeck(platform::Random& random);
};

} // namespace rules
