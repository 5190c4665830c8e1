/*
 * Checks one move against a snapshot of the table without changing either. The tests run from
 * plain numbers to the card sum, and the first failure returns false, so each later index is
 * already known to be in range.
 */
#include "match/RelayedMove.h"

#include "table/rules/CaptureRule.h"

#include <algorithm>

namespace match {

namespace {
constexpr int kSlots = 6;
constexpr std::size_t kDeck = 52;
} // namespace

bool RelayedMove::legal(const Move& move, const Table& table) {
    if (move.place < 0 || move.place > 1 || move.place != table.nextPlayer || move.moveId != table.moveId)
        return false;
    if (move.slot < 0 || move.slot >= kSlots || static_cast<std::size_t>(move.slot) >= table.hand.size())
        return false;
    // Card positions up to 51 index both spans below, so both must reach that length first.
    if (table.cardNumber.size() < kDeck || table.mode.size() < kDeck)
        return false;
    const int played = table.hand[static_cast<std::size_t>(move.slot)];
    if (played < 0 || static_cast<std::size_t>(played) >= kDeck ||
        table.mode[static_cast<std::size_t>(played)] != rules::handMode(move.place))
        return false;
    if (move.taken.size() > table.tableCards.size())
        return false;
    // Marks positions already listed, so one table card named twice cannot count twice towards the
    // played card.
    std::array<bool, kDeck> seen{};
    std::vector<int> numbers;
    numbers.reserve(move.taken.size());
    for (const int p : move.taken) {
        if (p < 0 || static_cast<std::size_t>(p) >= kDeck || seen[static_cast<std::size_t>(p)])
            return false;
        seen[static_cast<std::size_t>(p)] = true;
        if (table.mode[static_cast<std::size_t>(p)] != rules::CardMode::FreeOnTable ||
            std::find(table.tableCards.begin(), table.tableCards.end(), p) == table.tableCards.end())
            return false;
        numbers.push_back(table.cardNumber[static_cast<std::size_t>(p)]);
    }
    // An empty taken list skips the loop and reaches this call with no numbers.
    return rules::CaptureRule::canSplitIntoGroups(table.cardNumber[static_cast<std::size_t>(played)],
                                                  numbers);
}

} // namespace match
