#pragma once

#include "table/rules/CommentScore.h"

namespace table {

class RemarkPicker;

// The remark lists of the tables against the computer: the opening pick, the move remarks of both sides
// by comment family, and the winner remarks. The lists are fixed; only the draw among them is random.
class TableRemarks {
  public:
    using Family = rules::CommentScore::Family;

    // The first of the opening remarks of a match.
    static const RemarkPicker& Opening();
    // The computer's remark on its own move at the two-player table.
    static const RemarkPicker& Robot(Family family);
    // A computer seat's remark on its move at the four-player table.
    static const RemarkPicker& Robotx4(Family family);
    // The remark on the human's move; the four-player table draws from fewer choices.
    static const RemarkPicker& Player(Family family, bool fourPlayers);
    // The winner remark of a match: the human's win, or the computer's.
    static const RemarkPicker& PlayerIsWinner();
    static const RemarkPicker& RobotIsWinner();
    // The four-player table's remark to the human on a lost match.
    static const RemarkPicker& RobotIsWinnerx4();
};

} // namespace table
