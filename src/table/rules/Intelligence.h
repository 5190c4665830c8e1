#pragma once

#include "platform/Random.h"

#include <array>
#include <cstdint>
#include <span>

namespace rules {

// The computer player's card choice. Every hand slot is scored against the table:
//  - an empty slot -999;
//  - a card of value v that fits no combination -100 - v (an ace 10 less);
//  - otherwise v (+100 for an ace, ten or court card), plus, for every fitting combination of table cards
//    (overlapping ones each count) and every card in it, that card's value, +100 when it is an ace, ten or
//    court card, +100 more for the two of clubs or the ten of diamonds.
// Combinations are singles, pairs and, when the set gate is open, sets of 3 up to the set limit. The pick
// keeps the best slot (ties to the lower slot) and every other filled slot in the same band of ten
// (score / 10 truncated toward zero) and draws one of them with the game's pick rule.
//
// The score is a sum over combinations, so instead of visiting every subset the table is folded once into
// counts and weight sums per (size, sum, holds an ace); each hand card then reads its fitting cells. The
// result equals the exhaustive enumeration and costs a few microseconds at any table size.
class Intelligence {
  public:
    static constexpr int kHandSlots = 6;
    static constexpr std::int64_t kEmptySlotScore = -999;

    struct Choice {
        int slot = -1; // -1 only when every slot is empty
        std::array<std::int64_t, kHandSlots> scores{};
        std::array<int, kHandSlots> candidates{}; // best slot first, then the rest of its band in slot order
        int candidateCount = 0;
    };

    // Largest set the two-player table and the online opponent score: 6 when `CurrentTournamentLevelId` or
    // `ZumbelOnlineId` is above 2, else 2 (singles and pairs).
    static int setLimit(int currentTournamentLevelId, int zumbelOnlineId);
    // The four-player seats: sets of 3 and 4 above level 2, else singles and pairs.
    static int setLimitFourPlayer(int currentTournamentLevelId);

    // Slot scores of a hand (card numbers, -1 or any invalid number for an empty slot; slots beyond the
    // span are empty, beyond 6 ignored) against the table cards (card numbers; invalid ones are skipped).
    static std::array<std::int64_t, kHandSlots> scoreSlots(std::span<const int> hand,
                                                           std::span<const int> table, int maxSetSize);

    // The full choice with a given uniform draw r in [0, 1).
    static Choice choose(std::span<const int> hand, std::span<const int> table, int maxSetSize, double r);
    // The same with one draw from the game's random source (no draw when every slot is empty).
    static Choice choose(std::span<const int> hand, std::span<const int> table, int maxSetSize,
                         platform::Random& random);

    // The seat's slot to play, for the two-player table and the online opponent.
    static int pickSlot(std::span<const int> hand, std::span<const int> table, int currentTournamentLevelId,
                        int zumbelOnlineId, platform::Random& random);

    // The same from deck positions, as the tables keep them: `ownCards` (the seat's six slots, -1 empty)
    // and `tableCards` hold positions into `cardsByPosition` (the card number at each deck position).
    // Positions outside the deck count as empty slots or are skipped.
    static int pickSlotFromDeck(std::span<const int> cardsByPosition, std::span<const int> ownCards,
                                std::span<const int> tableCards, int currentTournamentLevelId,
                                int zumbelOnlineId, platform::Random& random);
    // The full choice from deck positions with an explicit set limit (the four-player seats pass
    // setLimitFourPlayer).
    static Choice chooseFromDeck(std::span<const int> cardsByPosition, std::span<const int> ownCards,
                                 std::span<const int> tableCards, int maxSetSize, platform::Random& random);

    static std::int64_t band(std::int64_t score) { return score / 10; }
};

} // namespace rules
