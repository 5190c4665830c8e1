#pragma once

#include "match/MatchMode.h"

#include <functional>

namespace table {
class Card;
}

namespace match {

class MatchScreen;

// The match screen's deal cycle, alike on both clients of a match against a person and locally against
// a computer opponent: a deal's set-up from its deck string, the four opening cards, the dealing passes,
// the start of the own turn, and the carrying out of every move (flight, capture, points, tabla, the test
// for 101) up to the next turn, pass or the end of the deal. Where a step must wait for the opponent it
// sends a Command and the protocol calls the next step; against the computer it calls on directly.
class MultiDealCycle {
  public:
    static constexpr int kTarget = 101;
    static constexpr int kSlots = 6;

    explicit MultiDealCycle(MatchScreen& screen) : screen_(screen) {}

    void SetDataForNewGameMulti();
    void DropTalonCardMulti(int k);
    void DealingMulti(int p);
    void DealCardMulti(int place, int position, int slot, int ownPlace);
    void MoveNowMulti();
    void AfterServerContinue();
    void ReplaceCardsPositionsOnTable();

    // A dealing pass starts at 4, 16, 28 or 40.
    static bool isPassStart(int position) {
        return position == 4 || position == 16 || position == 28 || position == 40;
    }
    // Whether a move is being carried out (from its flight to its end).
    bool carrying() const { return carrying_; }

  private:
    // Moves a card in 10 equal steps to (x, y, rotation), the first at once, one per stepMs, while the
    // screen's mode stays `mode`; `onStep` after each step, `done` after the last.
    void fly(table::Card& card, double x, double y, double rotation, double stepMs, MatchMode mode,
             std::function<void()> onStep, std::function<void()> done);
    void flyStep(table::Card& card, double x0, double y0, double r0, double x, double y, double rotation,
                 int step, double stepMs, MatchMode mode, std::function<void()> onStep,
                 std::function<void()> done);
    // Lands the next dealt pass or turn once every card of the pass is down.
    void passLanded();
    void nextTurn();
    void afterLanding();
    void slide(int step);
    void countCapture();
    void endMove();
    void robotTurn();
    table::Card* card(int position) const;

    MatchScreen& screen_;
    bool carrying_ = false;
};

} // namespace match
