#pragma once

#include <span>

namespace rules {

// The score by which the mascot picks its remark on a move: for every card taken, the played card
// included, 1, plus 9 for a point card and 90 more for the ten of diamonds; 0 when nothing is taken.
class CommentScore {
  public:
    // The remark families, by score: 0, 1-9, 10-19, 20-39, 40 and more.
    enum class Family { NoNewCards, NoNewPoints, YesNewPoints, GoodNewPoints, Yes10Karo };

    static int ofCard(int card);
    // `takenCards` lists every card the move takes, the played card included (empty: nothing taken).
    static int ofCapture(std::span<const int> takenCards);
    static Family family(int score);
};

} // namespace rules
