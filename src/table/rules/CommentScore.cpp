/*
 * Adds up a weight for each taken card and sorts the total into a remark family by rising upper
 * bounds.
 */
#include "table/rules/CommentScore.h"

#include "table/rules/Card.h"

namespace rules {

int CommentScore::ofCard(int card) {
    if (!Card::isValid(card))
        return 0;
    // A plain card gives 1, an ace 10 and the ten of diamonds 1 + 9 + 90 = 100, enough alone for
    // the top family.
    return 1 + (Card::isPointCard(card) ? 9 : 0) + (card == Card::kTenOfDiamonds ? 90 : 0);
}

int CommentScore::ofCapture(std::span<const int> takenCards) {
    int score = 0;
    for (int card : takenCards)
        score += ofCard(card);
    return score;
}

CommentScore::Family CommentScore::family(int score) {
    if (score <= 0)
        return Family::NoNewCards;
    if (score < 10)
        return Family::NoNewPoints;
    if (score < 20)
        return Family::YesNewPoints;
    if (score < 40)
        return Family::GoodNewPoints;
    return Family::Yes10Karo;
}

} // namespace rules
