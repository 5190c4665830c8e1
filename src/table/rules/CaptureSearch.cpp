#include "table/rules/CaptureSearch.h"

#include "table/rules/CaptureRule.h"
#include "table/rules/Card.h"

#include <algorithm>

namespace rules {

namespace {

constexpr std::uint64_t bit(int i) {
    return std::uint64_t{1} << i;
}
bool isTen(int card) {
    return Card::isValid(card) && Card::rank(card) == 9;
}
bool isTwo(int card) {
    return Card::isValid(card) && Card::rank(card) == 1;
}

} // namespace

CaptureSearch::Result CaptureSearch::TryTakeCards(int playedCard, std::span<const int> tableCards,
                                                  const CaptureLimits& limits, std::uint64_t freeMask) {
    if (!Card::isValid(playedCard) || tableCards.size() > static_cast<std::size_t>(kMaxTableCards))
        return Result{};
    CaptureSearch search(playedCard, tableCards, freeMask);
    for (int k = std::clamp(limits.maxSetSize, 2, 6); k >= 3; --k)
        if (search.n_ >= k)
            search.searchFamily(k, false);
    if (search.n_ >= 2)
        search.searchFamily(2, limits.onePairOnly);
    search.markSingles();
    if (search.n_ >= 3)
        search.preferSpecialCards();
    return search.result_;
}

CaptureSearch::CaptureSearch(int playedCard, std::span<const int> tableCards, std::uint64_t freeMask)
    : cards_(tableCards), n_(static_cast<int>(tableCards.size())), played_(Card::value(playedCard)),
      maxSum_(CaptureRule::maxFittingSum(played_)) {
    for (int i = 0; i < n_; ++i) {
        values_[i] = Card::value(tableCards[i]);
        if (Card::isValid(tableCards[i]) && (freeMask & bit(i)))
            free_ |= bit(i);
    }
}

void CaptureSearch::mark(std::uint64_t set) {
    free_ &= ~set;
    result_.marked |= set;
    result_.groups[result_.groupCount++] = set;
}

// Extends a partial set of `depth` cards. True once a set through this prefix was marked: every card of
// the prefix is then taken, so the callers unwind to the first index, where the next set in lexicographic
// order that can still be free begins.
bool CaptureSearch::extend(int k, int depth, int start, int sum, bool hasAce, std::uint64_t set) {
    const int remaining = k - depth - 1;
    for (int i = start; i < n_ - remaining; ++i) {
        if (!(free_ & bit(i)))
            continue;
        const int s = sum + values_[i];
        if (s + remaining > maxSum_) // every further card adds at least 1
            continue;
        const bool ace = hasAce || values_[i] == 1;
        if (remaining == 0) {
            if (CaptureRule::fits(played_, s, ace)) {
                mark(set | bit(i));
                return true;
            }
        } else if (extend(k, depth + 1, i + 1, s, ace, set | bit(i))) {
            return true;
        }
    }
    return false;
}

// Marks every fitting k-card set of free cards in lexicographic order; with `firstOnly` only the first.
void CaptureSearch::searchFamily(int k, bool firstOnly) {
    for (int i = 0; i + k <= n_; ++i) {
        if (!(free_ & bit(i)) || values_[i] + (k - 1) > maxSum_)
            continue;
        if (extend(k, 1, i + 1, values_[i], values_[i] == 1, bit(i)) && firstOnly)
            return;
    }
}

void CaptureSearch::markSingles() {
    for (int i = 0; i < n_; ++i)
        if ((free_ & bit(i)) && values_[i] == played_)
            mark(bit(i));
}

// A free ten of diamonds (two of clubs) later in table order takes the place of a marked other ten (two).
void CaptureSearch::preferSpecialCards() {
    for (int i = 0; i + 1 < n_; ++i) {
        for (int j = i; j < n_; ++j) {
            const bool swappable = (free_ & bit(j)) && (result_.marked & bit(i));
            if (!swappable)
                continue;
            if (cards_[j] == Card::kTenOfDiamonds && isTen(cards_[i]) && cards_[i] != Card::kTenOfDiamonds)
                replaceMarked(i, j);
            else if (cards_[j] == Card::kTwoOfClubs && isTwo(cards_[i]) && cards_[i] != Card::kTwoOfClubs)
                replaceMarked(i, j);
        }
    }
}

void CaptureSearch::replaceMarked(int from, int to) {
    result_.marked = (result_.marked & ~bit(from)) | bit(to);
    free_ = (free_ & ~bit(to)) | bit(from);
    for (int g = 0; g < result_.groupCount; ++g) {
        if (result_.groups[g] & bit(from)) {
            result_.groups[g] = (result_.groups[g] & ~bit(from)) | bit(to);
            return;
        }
    }
}

} // namespace rules
