#pragma once

// Card numbers for readable decks in tests: rank 1 ace .. 13 king, suit 0 clubs .. 3.
constexpr int C(int rank, int suit = 1) {
    return (rank - 1) * 4 + suit;
}
constexpr int kAce = 1, kJack = 11, kQueen = 12, kKing = 13;
