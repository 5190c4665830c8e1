#pragma once

#include <cstdint>
#include <vector>

namespace platform {
class Clip;
}

namespace table {

class Card;
class TwoPlayerTableScreen;

// The computer's turn at the two-player table: its card choice, the flight of the card in its hand, the
// capture search on the table as it was before the card arrived, the two hands that come down on the
// marked cards and carry them off, the points, the tabla and the end of move. Every step acts only while
// MainMode is still "Robot", so leaving the table stops the move at its next step.
class ComputerMove {
  public:
    explicit ComputerMove(TwoPlayerTableScreen& table) : table_(table) {}

    static constexpr double kStepBase = 15;
    static constexpr double kLandPauseMs = 15 * 10 + 300;
    static constexpr double kHandsPauseMs = 1000;
    static constexpr double kHandsTopY = -280;
    static constexpr double kHandsDownY = 120;
    static constexpr double kHandsX = 400;

    // RobotMoveNow: the whole move of the seat, in delayed steps.
    void RobotMoveNow(int seat);

  private:
    struct Move {
        int seat = 1;
        int slot = -1;
        int position = -1;
        double dx = 0, dy = 0, dr = 0;
        double handsDy = 0;
    };

    double stepMs() const;
    platform::Clip* hand(int seat) const;
    platform::Clip* thumb(int seat) const;
    Card& card(int position) const;
    void fly(int step);
    void handBack(int step);
    void search();
    void handsCome(int step);
    void handsGo(int step);

    TwoPlayerTableScreen& table_;
    Move move_;
};

} // namespace table
