#pragma once

// Readable card numbers for the rule tests. Suit 1 is neither clubs nor diamonds, so a two or a ten made
// with the default suit is never the two of clubs or the ten of diamonds.
namespace cards {

constexpr int kClubs = 0;
constexpr int kDiamonds = 2;

constexpr int ace(int suit = 1) {
    return suit;
}
constexpr int pip(int n, int suit = 1) {
    return (n - 1) * 4 + suit;
} // n = 2..10
constexpr int jack(int suit = 1) {
    return 40 + suit;
}
constexpr int queen(int suit = 1) {
    return 44 + suit;
}
constexpr int king(int suit = 1) {
    return 48 + suit;
}
constexpr int kTwoOfClubs = 4;
constexpr int kTenOfDiamonds = 38;

} // namespace cards
