#include "table/rules/Intelligence.h"

#include "table/rules/CaptureRule.h"
#include "table/rules/Card.h"

#include <algorithm>

namespace rules {

namespace {

constexpr int kMaxSetSize = 6;
constexpr int kSums = Card::kMaxValue + 1; // sums above 14 never fit any played value

// What one card adds to the score of every fitting combination it is part of.
constexpr std::int64_t comboWeight(int card) {
    const int v = Card::value(card);
    return v + ((v == 1 || v > 9) ? 100 : 0) + (Card::isSpecial(card) ? 100 : 0);
}

// The hand card's own part of a capturing score.
constexpr std::int64_t ownWeight(int v) {
    return v + ((v == 1 || v > 9) ? 100 : 0);
}

// Cells by (size, sum with aces as 1, holds an ace).
using Cells = std::array<std::array<std::array<std::int64_t, 2>, kSums>, kMaxSetSize + 1>;

// Folds the table into the number of subsets per cell and the sum of their card weights.
void foldTable(std::span<const int> table, int maxSize, Cells& count, Cells& weight) {
    count[0][0][0] = 1;
    int used = 0;
    int reached = 0; // largest sum any subset has so far
    for (int card : table) {
        if (!Card::isValid(card))
            continue;
        const int v = Card::value(card);
        const int ace = Card::isAce(card) ? 1 : 0;
        const std::int64_t w = comboWeight(card);
        // Walk sizes downwards so each card joins a subset at most once.
        for (int k = std::min(used, maxSize - 1); k >= 0; --k) {
            for (int s = std::min(reached, kSums - 1 - v); s >= 0; --s) {
                for (int a = 0; a < 2; ++a) {
                    const std::int64_t n = count[k][s][a];
                    if (n == 0)
                        continue;
                    count[k + 1][s + v][a | ace] += n;
                    weight[k + 1][s + v][a | ace] += weight[k][s][a] + n * w;
                }
            }
        }
        ++used;
        reached = std::min(reached + v, kSums - 1);
    }
}

} // namespace

int Intelligence::setLimit(int currentTournamentLevelId, int zumbelOnlineId) {
    return (currentTournamentLevelId > 2 || zumbelOnlineId > 2) ? 6 : 2;
}

int Intelligence::setLimitFourPlayer(int currentTournamentLevelId) {
    return currentTournamentLevelId > 2 ? 4 : 2;
}

std::array<std::int64_t, Intelligence::kHandSlots>
Intelligence::scoreSlots(std::span<const int> hand, std::span<const int> table, int maxSetSize) {
    const int maxSize = std::clamp(maxSetSize, 1, kMaxSetSize);
    Cells count{};
    Cells weight{};
    foldTable(table, maxSize, count, weight);

    // Every size counts alike, so add the sizes up per (sum, holds an ace).
    std::array<std::array<std::int64_t, 2>, kSums> fitCount{};
    std::array<std::array<std::int64_t, 2>, kSums> fitWeight{};
    for (int k = 1; k <= maxSize; ++k) {
        for (int s = 0; s < kSums; ++s) {
            for (int a = 0; a < 2; ++a) {
                fitCount[s][a] += count[k][s][a];
                fitWeight[s][a] += weight[k][s][a];
            }
        }
    }

    std::array<std::int64_t, kHandSlots> scores{};
    for (int slot = 0; slot < kHandSlots; ++slot) {
        const int card = slot < static_cast<int>(hand.size()) ? hand[slot] : -1;
        if (!Card::isValid(card)) {
            scores[slot] = kEmptySlotScore;
            continue;
        }
        const int v = Card::value(card);
        std::int64_t fits = 0;
        std::int64_t sum = 0;
        // Only a few cells can fit v: sum v, sum v - 10 holding an ace, and sum 11 for a played ace.
        for (int s = 0; s < kSums; ++s) {
            for (int a = 0; a < 2; ++a) {
                if (fitCount[s][a] != 0 && CaptureRule::fits(v, s, a == 1)) {
                    fits += fitCount[s][a];
                    sum += fitWeight[s][a];
                }
            }
        }
        scores[slot] = fits > 0 ? ownWeight(v) + sum : -100 - v - (v == 1 ? 10 : 0);
    }
    return scores;
}

Intelligence::Choice Intelligence::choose(std::span<const int> hand, std::span<const int> table,
                                          int maxSetSize, double r) {
    Choice choice;
    choice.scores = scoreSlots(hand, table, maxSetSize);
    int best = 0;
    for (int slot = 1; slot < kHandSlots; ++slot)
        if (choice.scores[slot] > choice.scores[best])
            best = slot;
    if (choice.scores[best] == kEmptySlotScore)
        return choice;

    choice.candidates[choice.candidateCount++] = best;
    for (int slot = 0; slot < kHandSlots; ++slot) {
        if (slot != best && choice.scores[slot] != kEmptySlotScore &&
            band(choice.scores[slot]) == band(choice.scores[best]))
            choice.candidates[choice.candidateCount++] = slot;
    }
    // The game's pick rule int(r * (n - 0.01)); a draw outside [0, 1) still lands on a candidate.
    const int index = static_cast<int>(r * (choice.candidateCount - 0.01));
    choice.slot = choice.candidates[std::clamp(index, 0, choice.candidateCount - 1)];
    return choice;
}

Intelligence::Choice Intelligence::choose(std::span<const int> hand, std::span<const int> table,
                                          int maxSetSize, platform::Random& random) {
    bool anyCard = false;
    for (std::size_t i = 0; i < hand.size() && i < static_cast<std::size_t>(kHandSlots); ++i)
        anyCard = anyCard || Card::isValid(hand[i]);
    if (!anyCard)
        return choose(hand, table, maxSetSize, 0.0);
    return choose(hand, table, maxSetSize, random.next());
}

int Intelligence::pickSlot(std::span<const int> hand, std::span<const int> table,
                           int currentTournamentLevelId, int zumbelOnlineId, platform::Random& random) {
    return choose(hand, table, setLimit(currentTournamentLevelId, zumbelOnlineId), random).slot;
}

int Intelligence::pickSlotFromDeck(std::span<const int> cardsByPosition, std::span<const int> ownCards,
                                   std::span<const int> tableCards, int currentTournamentLevelId,
                                   int zumbelOnlineId, platform::Random& random) {
    return chooseFromDeck(cardsByPosition, ownCards, tableCards,
                          setLimit(currentTournamentLevelId, zumbelOnlineId), random)
        .slot;
}

Intelligence::Choice Intelligence::chooseFromDeck(std::span<const int> cardsByPosition,
                                                  std::span<const int> ownCards,
                                                  std::span<const int> tableCards, int maxSetSize,
                                                  platform::Random& random) {
    const auto cardAt = [&](int position) {
        return position >= 0 && position < static_cast<int>(cardsByPosition.size())
                   ? cardsByPosition[position]
                   : -1;
    };
    std::array<int, kHandSlots> hand{};
    for (int slot = 0; slot < kHandSlots; ++slot)
        hand[slot] = slot < static_cast<int>(ownCards.size()) ? cardAt(ownCards[slot]) : -1;
    std::array<int, Card::kDeckSize> table{};
    std::size_t count = 0;
    for (int position : tableCards) {
        if (count == table.size())
            break;
        table[count++] = cardAt(position);
    }
    return choose(hand, std::span<const int>(table.data(), count), maxSetSize, random);
}

} // namespace rules
