/*
 * Both checks reduce the card numbers to counts per capture value, refusing invalid or repeated
 * cards, and then either test the one sum or let GroupSplitter look for a division.
 */
#include "table/rules/CaptureRule.h"

#include "table/rules/Card.h"
#include "table/rules/GroupSplitter.h"

#include <array>
#include <cstdint>

namespace rules {

namespace {

constexpr int kValues = GroupSplitter::kValues;

// Counts per capture value; false when a number is invalid or repeated.
bool countValues(std::span<const int> cards, std::array<int, kValues>& counts) {
    counts.fill(0);
    std::uint64_t seen = 0;
    for (int card : cards) {
        if (!Card::isValid(card))
            return false;
        // Card numbers 0..51 fit into 64 bits, one bit each. The validity test must come first,
        // since shifting by a negative number is undefined.
        const std::uint64_t bit = std::uint64_t{1} << card;
        if (seen & bit)
            return false;
        seen |= bit;
        ++counts[Card::value(card)];
    }
    return true;
}

} // namespace

bool CaptureRule::isGroup(int playedCard, std::span<const int> tableCards) {
    if (!Card::isValid(playedCard) || tableCards.empty())
        return false;
    std::array<int, kValues> counts{};
    if (!countValues(tableCards, counts))
        return false;
    int sum = 0;
    for (int v = 1; v < kValues; ++v)
        sum += v * counts[v];
    // Aces went into the sum as 1. A jack (12) takes two aces: the sum is 2, an ace is present and
    // 2 + 10 = 12.
    return fits(Card::value(playedCard), sum, counts[1] > 0);
}

bool CaptureRule::canSplitIntoGroups(int playedCard, std::span<const int> tableCards) {
    if (!Card::isValid(playedCard))
        return false;
    std::array<int, kValues> counts{};
    if (!countValues(tableCards, counts))
        return false;
    GroupSplitter splitter(Card::value(playedCard), counts);
    return splitter.solve();
}

} // namespace rules
