#pragma once

#include "platform/Random.h"

#include <span>

namespace rules {

// The computer's secret exchange at the two-player table (computer at seat 1): before the cards of a
// dealing pass are dealt, at strength level 7 and above, with chance (level - 4) / 10 and at most once a
// deal, its lowest card above four among the six it is about to get changes places with the highest of
// the human's six (aces count 1; the first in deck order on ties). The advantage is used up for the deal
// even when the computer's six hold nothing above four and nothing moves.
class DealingAdvantage {
  public:
    struct Exchange {
        bool used = false;         // the advantage fired on this pass (the deal's flag is now set)
        int computerPosition = -1; // deck positions that changed cards; -1 when nothing moved
        int humanPosition = -1;
        bool swapped() const { return computerPosition >= 0; }
    };

    static bool appliesAtLevel(int level) { return level > 6; }
    // Chance per pass while unused: r > (14 - level) / 10.
    static double chancePerPass(int level);

    // The cards that would change places on the pass starting at deck position `passStart` (its twelve
    // positions: six to `firstPlayer`, then six to the other seat), without any randomness or flag; `used`
    // stays false. Nothing moves when
    // the pass lies outside the deck, `firstPlayer` is not 0 or 1, or the computer has no card above four.
    static Exchange pickExchange(std::span<const int> cardsByPosition, int passStart, int firstPlayer);

    // Before dealing a pass. `usedThisDeal` is the deal's flag (cleared at each deal's set-up). A draw is
    // made whenever the level qualifies, in the order the conditions read: level, draw, flag. Exchanges the
    // entries of `cardsByPosition` (card numbers by deck position); the caller moves its card objects' number
    // and value along with them.
    static Exchange beforePass(std::span<int> cardsByPosition, int passStart, int firstPlayer, int level,
                               bool& usedThisDeal, platform::Random& random);
};

} // namespace rules
