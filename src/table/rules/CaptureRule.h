#pragma once

#include <span>

namespace rules {

// Which table cards a played card may take. A set of table cards is a capture group of a played card of
// value v when, with s the sum of the set's values and every ace counted as 1:
//   s == v, or the set holds an ace and s + 10 == v (one ace counts 11), or v is an ace and s == 11.
// So a single card is only taken by an equal value, and at most one ace of a group ever counts 11.
class CaptureRule {
  public:
    static constexpr bool fits(int playedValue, int sum, bool hasAce) {
        return sum == playedValue || (hasAce && sum + 10 == playedValue) || (playedValue == 1 && sum == 11);
    }
    // No set whose sum (aces as 1) is above this can fit; searches use it to prune.
    static constexpr int maxFittingSum(int playedValue) { return playedValue == 1 ? 11 : playedValue; }

    // Whether the table cards (card numbers) form one capture group of the played card. False for an
    // empty set, an invalid card number or a card listed twice.
    static bool isGroup(int playedCard, std::span<const int> tableCards);

    // Whether the table cards can be split into disjoint capture groups of the played card, each of which
    // fits on its own. This is how a whole move (several groups, e.g. one received from the other client)
    // is checked. True for an empty set (nothing taken); false for invalid or repeated card numbers.
    static bool canSplitIntoGroups(int playedCard, std::span<const int> tableCards);
};

} // namespace rules
