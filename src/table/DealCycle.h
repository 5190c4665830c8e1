#pragma once

namespace table {

class Card;
class TableScreen;

// The deal cycle of a table against the computer: a new match waiting for the start tap, each deal's
// set-up with its shuffle and four opening cards, the dealing passes of six cards a seat (at two players
// with the computer's dealing advantage before each), the dispatch of every turn and the end-of-move step
// that every move ends with. Cards move strictly in deck order: each card's step waits until
// CardAnimationId reaches its position. What the two tables do differently comes from their seating.
class DealCycle {
  public:
    explicit DealCycle(TableScreen& table) : table_(table) {}

    static constexpr const char* kStartTap = "StartAfterClick";

    // Base delays of the waiting and flight steps, in ms before scaling.
    static constexpr double kOpeningFlightBase = 7.5;
    static constexpr double kOpeningLandBase = 15;
    static constexpr double kOpeningWaitBase = 30;
    static constexpr double kSetUpWaitBase = 100;
    static constexpr double kDealtWaitBase = 100;
    static constexpr double kDealtRiseBase = 7.5;
    static constexpr double kDealtLandBase = 45;
    static constexpr double kPassWaitBase = 30;
    static constexpr double kFirstTurnBase = 100;
    // The computer's fixed pause before its move.
    static constexpr double kRobotPauseMs = 1000;

    // SetDataForNewMatch (SetDataForNewMatch7 at four players).
    void SetDataForNewMatch();
    // StartAfterClick (StartAfterClickx4).
    void StartAfterClick();
    // SetDataForNewGame (SetDataForNewGamex4).
    void SetDataForNewGame();
    // DropTalonCard (DropTalonCardx4): one of the four opening cards.
    void DropTalonCard(int position);
    // Dealling (Deallingx4): the pass that starts at deck position passStart.
    void Dealling(int passStart);
    // DealCard (DealCardx4): one card of a pass into the seat's hand slot.
    void DealCard(int seat, int position, int slot);
    void MoveNow();
    void PlayerMove(int seat);
    void RobotMove(int seat);
    // The end-of-move step for the moving seat. The computer's move frees the table cards after the target
    // test (freeTable); the human's move has laid them out before.
    void EndMove(int seat, bool freeTable);

  private:
    void flyOpeningCard(int position, int step, double dx, double dy, double dr);
    void riseDealtCard(int position, int step);
    void landDealtCard();
    void dealingAdvantage(int passStart);
    void showStockCount(int count);
    Card& card(int position);

    TableScreen& table_;
};

} // namespace table
