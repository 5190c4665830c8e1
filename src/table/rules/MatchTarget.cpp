/*
 * Compares match totals with the target, for one seat or for both pairs, reading them through a
 * helper that gives 0 outside the span.
 */
#include "table/rules/MatchTarget.h"

namespace rules {

namespace {
int total(std::span<const int> matchPoints, int seat) {
    return seat >= 0 && seat < static_cast<int>(matchPoints.size())
               ? matchPoints[static_cast<std::size_t>(seat)]
               : 0;
}
} // namespace

int MatchTarget::pairTotal(std::span<const int> matchPoints, int seat) {
    if (seat < 0)
        return 0;
    const int first = seat % 2;
    return total(matchPoints, first) + total(matchPoints, first + 2);
}

bool MatchTarget::reached(std::span<const int> matchPoints, int seat, int target, bool pairsMode) {
    if (pairsMode)
        return pairTotal(matchPoints, 0) >= target || pairTotal(matchPoints, 1) >= target;
    // The range is tested again because the helper's 0 would meet a target of zero or less.
    return seat >= 0 && seat < static_cast<int>(matchPoints.size()) && total(matchPoints, seat) >= target;
}

} // namespace rules
