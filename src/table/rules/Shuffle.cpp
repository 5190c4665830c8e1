/*
 * Turns random draws into deck orders: a new deck starts as 0 to 51, then one swap per position
 * takes its draw from the given generator, so equal draws give equal orders.
 */
#include "table/rules/Shuffle.h"

#include <utility>

namespace rules {

int Shuffle::swapPosition(double r) {
    const double scaled = r * 51.99;
    // Written as a negation because NaN fails the comparison, and casting NaN to int is undefined.
    if (!(scaled > 0.0)) // also a NaN draw
        return 0;
    if (scaled >= kDeckSize - 1)
        return kDeckSize - 1;
    return static_cast<int>(scaled);
}

void Shuffle::shuffle(std::span<int> cardsByPosition, platform::Random& random) {
    if (cardsByPosition.size() != static_cast<std::size_t>(kDeckSize))
        return;
    for (int i = 0; i < kDeckSize; ++i)
        std::swap(cardsByPosition[i], cardsByPosition[swapPosition(random.next())]);
}

std::array<int, Shuffle::kDeckSize> Shuffle::orderedDeck() {
    std::array<int, kDeckSize> deck{};
    for (int i = 0; i < kDeckSize; ++i)
        deck[i] = i;
    return deck;
}

std::array<int, Shuffle::kDeckSize> Shuffle::shuffledDeck(platform::Random& random) {
    auto deck = orderedDeck();
    shuffle(deck, random);
    return deck;
}

} // namespace rules
