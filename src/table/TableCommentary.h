#pragma once

#include <string>

namespace platform {
class DisplayObject;
}
namespace shell {
class GameRoot;
}

namespace table {

// The mascot's remarks at the two-player table, the one place the table's code asks the computer figure
// to speak. Each call point is named after the moment it serves; a missing figure is skipped. This first
// version says one fixed remark per moment; the full pickers replace the bodies, not the call points.
class TableCommentary {
public:
    explicit TableCommentary(shell::GameRoot& root) : root_(root) {}

    // The opening remarks of a new match, guarded by the screen's visibility and WaitSecondId.
    void StartClickSpeak(const platform::DisplayObject& screen);
    // The start tap's remark.
    void StartTapped();
    // A deal has been shuffled: "Shuffling", and 2000 ms later, while the screen is shown, who leads.
    void DealShuffled(const platform::DisplayObject& screen, int firstPlayer);
    // A move's remark by its comment score (0: nothing taken).
    void CommentPlayerMove(int score);
    void CommentRobotMove(int score);
    // The tabla remarks of the human and of the computer.
    void PlayerSayTabla();
    void SayTabla();
    // The closing remark when a match ends with this winner.
    void MatchWon(const platform::DisplayObject& screen, int winner);

    // Says one labelled special animation on the computer figure.
    void Say(const std::string& label);

private:
    shell::GameRoot& root_;
};

} // namespace table
