/*
 * Decides whether the computer gets its exchange on a dealing pass and, if so, swaps two entries
 * of the deck in place. A level check, one random draw and the deal's flag gate it; picking the
 * two positions is a separate step that changes nothing, so it can be asked on its own.
 */
#include "table/rules/DealingAdvantage.h"

#include "table/rules/Card.h"

#include <utility>

namespace rules {

double DealingAdvantage::chancePerPass(int level) {
    if (!appliesAtLevel(level))
        return 0.0;
    // Level 7 gives 0.3; from level 14 on the result is 1.
    const double chance = (level - 4) / 10.0;
    return chance > 1.0 ? 1.0 : chance;
}

DealingAdvantage::Exchange DealingAdvantage::pickExchange(std::span<const int> cardsByPosition, int passStart,
                                                          int firstPlayer) {
    Exchange exchange;
    const bool passInDeck = passStart >= 0 && passStart + 12 <= static_cast<int>(cardsByPosition.size());
    if (!passInDeck || (firstPlayer != 0 && firstPlayer != 1))
        return exchange;
    // With passStart 4 and firstPlayer 1 the computer gets 4..9 and the human 10..15.
    const int computerStart = firstPlayer == 1 ? passStart : passStart + 6;
    const int humanStart = firstPlayer == 1 ? passStart + 6 : passStart;

    int low = -1;
    for (int p = computerStart; p < computerStart + 6; ++p) {
        const int v = Card::value(cardsByPosition[p]);
        // The low < 0 test must come first, as it keeps -1 from being used as an index.
        if (v > 4 && (low < 0 || v < Card::value(cardsByPosition[low])))
            low = p;
    }
    if (low < 0)
        return exchange;
    int high = humanStart;
    for (int p = humanStart + 1; p < humanStart + 6; ++p)
        if (Card::value(cardsByPosition[p]) > Card::value(cardsByPosition[high]))
            high = p;
    exchange.computerPosition = low;
    exchange.humanPosition = high;
    return exchange;
}

DealingAdvantage::Exchange DealingAdvantage::beforePass(std::span<int> cardsByPosition, int passStart,
                                                        int firstPlayer, int level, bool& usedThisDeal,
                                                        platform::Random& random) {
    if (!appliesAtLevel(level))
        return Exchange{};
    // Drawn before the flag is looked at, so a used-up advantage still consumes one random number
    // per pass.
    const double r = random.next();
    if (!(r > (14 - level) / 10.0) || usedThisDeal)
        return Exchange{};
    usedThisDeal = true;
    Exchange exchange = pickExchange(cardsByPosition, passStart, firstPlayer);
    exchange.used = true;
    if (exchange.swapped())
        std::swap(cardsByPosition[exchange.computerPosition], cardsByPosition[exchange.humanPosition]);
    return exchange;
}

} // namespace rules
