#pragma once

#include <span>

namespace rules {

// When a match against the computer ends: at once, as soon as the side that just scored has reached the
// target. In individual play that is the scoring seat's own total; in the four-player pairs mode (seats 0
// and 2 against 1 and 3) it is either pair's sum, whoever scored.
class MatchTarget {
  public:
    // Whether the match ends after `seat` scored. Totals missing from a short span count 0; an invalid
    // seat reaches nothing in individual play.
    static bool reached(std::span<const int> matchPoints, int seat, int target, bool pairsMode);
    // The match total of the pair `seat` belongs to (seat and seat + 2).
    static int pairTotal(std::span<const int> matchPoints, int seat);
    // Whether two seats play on one side in pairs mode.
    static bool sameSide(int a, int b) { return a >= 0 && b >= 0 && a % 2 == b % 2; }
};

} // namespace rules
