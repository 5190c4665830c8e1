#pragma once

#include <array>
#include <cstdint>
#include <unordered_set>

namespace rules {

// Exact cover of a multiset of capture values by groups that each fit one played value. The lowest
// remaining value must lie in some group, so only groups holding it are tried; groups are built in
// non-decreasing value order so each multiset is tried once. Dead ends are remembered by their count
// vector, which keeps even a table-wide capture cheap.
class GroupSplitter {
  public:
    static constexpr int kValues = 15; // index = capture value 1..14; index 0 unused

    // counts[v] = number of cards of value v (at most 7 each, more than a deck holds).
    GroupSplitter(int playedValue, const std::array<int, kValues>& counts);

    bool solve();

  private:
    bool extend(int from, int sum, bool hasAce);
    std::uint64_t encode() const;

    int played_;
    int maxSum_;
    std::array<int, kValues> counts_;
    std::unordered_set<std::uint64_t> deadEnds_;
};

} // namespace rules
