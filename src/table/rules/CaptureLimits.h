#pragma once

namespace rules {

// What the computer's capture search may take at a strength level: sets from `maxSetSize` cards down to
// 3, then pairs (only the first fitting one when `onePairOnly`), then every equal single.
struct CaptureLimits {
    int maxSetSize = 2;
    bool onePairOnly = false;

    // Two-player table by `CurrentTournamentLevelId`, and the online opponent by its `ZumbelOnlineId`:
    // sets of 5 and 6 above 6, of 3 and 4 above 2, one pair only below 2.
    static constexpr CaptureLimits twoPlayer(int strength) {
        return CaptureLimits{strength > 6 ? 6 : strength > 2 ? 4 : 2, strength < 2};
    }
    // Four-player seats: sets of 3 and 4 above level 2, one pair only below 2; never 5 or 6.
    static constexpr CaptureLimits fourPlayer(int level) {
        return CaptureLimits{level > 2 ? 4 : 2, level < 2};
    }
};

} // namespace rules
