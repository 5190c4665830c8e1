/*
 * Backtracking search that alternates between two methods: solve() opens a group with the lowest
 * value left, extend() grows it and calls solve() again once it fits. Both work on the shared
 * counts, taking a card before recursing and putting it back afterwards.
 */
#include "table/rules/GroupSplitter.h"

#include "table/rules/CaptureRule.h"

namespace rules {

GroupSplitter::GroupSplitter(int playedValue, const std::array<int, kValues>& counts)
    : played_(playedValue), maxSum_(CaptureRule::maxFittingSum(playedValue)), counts_(counts) {}

bool GroupSplitter::solve() {
    int lowest = 1;
    while (lowest < kValues && counts_[lowest] == 0)
        ++lowest;
    if (lowest == kValues)
        return true;
    if (lowest > maxSum_)
        return false;
    const std::uint64_t key = encode();
    if (deadEnds_.count(key))
        return false;
    --counts_[lowest];
    const bool ok = extend(lowest, lowest, lowest == 1);
    ++counts_[lowest];
    if (!ok)
        deadEnds_.insert(key);
    return ok;
}

bool GroupSplitter::extend(int from, int sum, bool hasAce) {
    // When the rest cannot be split after closing here, the group goes on growing instead.
    if (CaptureRule::fits(played_, sum, hasAce) && solve())
        return true;
    for (int v = from; v < kValues && sum + v <= maxSum_; ++v) {
        if (counts_[v] == 0)
            continue;
        --counts_[v];
        const bool ok = extend(v, sum + v, hasAce || v == 1);
        ++counts_[v];
        if (ok)
            return true;
    }
    return false;
}

std::uint64_t GroupSplitter::encode() const {
    std::uint64_t key = 0;
    // Three bits per value, 42 in all; a count of 8 would look like 0.
    for (int v = 1; v < kValues; ++v)
        key = key * 8 + static_cast<std::uint64_t>(counts_[v] & 7);
    return key;
}

} // namespace rules
