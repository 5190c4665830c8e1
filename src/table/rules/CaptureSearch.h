#pragma once

#include "table/rules/CaptureLimits.h"

#include <array>
#include <cstdint>
#include <span>

namespace rules {

// The computer's capture search: which groups of the table the played card takes. Families run from the
// largest allowed set size down to pairs and singles; within a size the sets are visited in lexicographic
// order of table indices and a fitting set of free cards is marked at once, so later sets (of any size)
// only use cards still free. Afterwards a free ten of diamonds or two of clubs later in table order
// replaces a marked card of its rank, which keeps every group's sum.
//
// The visiting order is the exhaustive one; sets whose running sum already exceeds anything that could
// fit are skipped, which cannot change what is marked.
class CaptureSearch {
  public:
    static constexpr int kMaxTableCards = 52;

    struct Result {
        std::uint64_t marked = 0; // table indices taken (bit i = table index i)
        int groupCount = 0;
        std::array<std::uint64_t, kMaxTableCards> groups{}; // in marking order, after the preference swap
        bool takes() const { return marked != 0; }
    };

    // `tableCards` are card numbers in table order (the played card not among them); `freeMask` says
    // which of them may be taken (all by default). A table above 52 cards or an invalid played card takes
    // nothing; invalid table cards are never taken.
    static Result TryTakeCards(int playedCard, std::span<const int> tableCards, const CaptureLimits& limits,
                               std::uint64_t freeMask = ~std::uint64_t{0});

  private:
    CaptureSearch(int playedCard, std::span<const int> tableCards, std::uint64_t freeMask);
    void mark(std::uint64_t set);
    bool extend(int k, int depth, int start, int sum, bool hasAce, std::uint64_t set);
    void searchFamily(int k, bool firstOnly);
    void markSingles();
    void preferSpecialCards();
    void replaceMarked(int from, int to);

    std::span<const int> cards_;
    std::array<int, kMaxTableCards> values_{};
    int n_ = 0;
    int played_ = 0;
    int maxSum_ = 0;
    std::uint64_t free_ = 0;
    Result result_;
};

} // namespace rules
