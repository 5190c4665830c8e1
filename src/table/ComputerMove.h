#pragma once

#include <cstdint>
#include <vector>

namespace platform {
class Clip;
}

namespace table {

class Card;
class TableScreen;

// A computer seat's turn at a table against the computer: its card choice, the flight of the card (in the
// computer's hand at two players, on its own at four), the capture search on the table as it was before
// the card arrived, the take of the marked cards and their carry-off towards the seat (at two players in
// the computer's two hands), the points, the tabla and the end of move. Both tables keep the same beat:
// 450 ms after the landing and ten step delays to the search, 1000 ms and nine step delays to the take,
// ten carry-off steps. Every step acts only while MainMode is still "Robot", so leaving the table stops
// the move at its next step.
class ComputerMove {
  public:
    explicit ComputerMove(TableScreen& table) : table_(table) {}

    static constexpr double kStepBase = 15;
    static constexpr double kLandPauseMs = 15 * 10 + 300;
    static constexpr double kHandsPauseMs = 1000;
    static constexpr double kHandsTopY = -280;
    static constexpr double kHandsDownY = 120;
    static constexpr double kHandsX = 400;

    // RobotMoveNow (RobotMoveNowx4): the whole move of the seat, in delayed steps.
    void RobotMoveNow(int seat);
    // How far the seat's taken cards move per carry-off step at four players.
    static void carryStep(int seat, double& dx, double& dy);

  private:
    struct Move {
        int seat = 1;
        int slot = -1;
        int position = -1;
        double dx = 0, dy = 0, dr = 0;
        double handsDy = 0;
    };

    bool hasHands() const;
    double stepMs() const;
    platform::Clip* hand(int seat) const;
    platform::Clip* thumb(int seat) const;
    Card& card(int position) const;
    int chooseSlot(int seat) const;
    void fly(int step);
    void handBack(int step);
    void search();
    void handsCome(int step);
    void handsGo(int step);

    TableScreen& table_;
    Move move_;
};

} // namespace table
