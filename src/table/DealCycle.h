#pragma once

namespace table {

class Card;
class TwoPlayerTableScreen;

// The deal cycle of the two-player table: a new match waiting for the start tap, each deal's set-up with
// its shuffle and four opening cards, the dealing passes of six cards a seat (with the computer's dealing
// advantage before each), the dispatch of every turn and the end-of-move step that every move ends with.
// Cards move strictly in deck order: each card's step waits until CardAnimationId reaches its position.
class DealCycle {
  public:
    explicit DealCycle(TwoPlayerTableScreen& table) : table_(table) {}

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
    // Fixed pauses.
    static constexpr double kStartTapMs = 1000;
    static constexpr double kRobotPauseMs = 1000;
    // Where the stock lies.
    static constexpr double kStockX = 810;
    static constexpr double kStockY = 189;

    void SetDataForNewMatch();
    void StartAfterClick();
    void SetDataForNewGame();
    void DropTalonCard(int seat, int position);
    void Dealling(int passStart);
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

    TwoPlayerTableScreen& table_;
};

} // namespace table
