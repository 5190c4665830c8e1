#pragma once

namespace table {

class TableScreen;

// The close of a deal at a table against the computer, from the last card played to the deal result: the
// cards left on the table go to the seat that captured last (sliding down to the human, carried off by the
// computer's two hands at two players, sliding off a computer seat's edge at four), their points are
// booked, the target is tested, the most-cards bonus is awarded, every seat's pile is laid out, and the
// deal result follows after a fixed pause. Every step stops once the table has been left.
class DealEnd {
  public:
    explicit DealEnd(TableScreen& table) : table_(table) {}

    static constexpr double kResultPauseMs = 1500;
    static constexpr double kSweepBase = 15;
    static constexpr double kSlideStep = 50;
    static constexpr double kHandsLowY = 120;
    static constexpr int kSteps = 10;
    static constexpr int kBonusFramesPerSeat = 36;

    // AllCardsAreDroped (AllCardsAreDropedx4): the leftover sweep, then the leftover points.
    void AllCardsAreDroped();
    // ThisIsEndOfThisGame (x4): the leftover points and the target test; without a winner, the bonus.
    void ThisIsEndOfThisGame();
    // Add3xPointsForCards (x4): counts the cards taken, awards the bonus, lays out the piles and arms the
    // deal result.
    void Add3xPointsForCards();

    // How far the leftovers move per step towards a computer seat at four players.
    static void sweepStep(int seat, double& dx, double& dy);

  private:
    void slideDown(int step);
    void handsDown(int step, double dy);
    void handsUp(int step, double dy);
    void carry(int step, int seat);
    void layOutPiles();
    double stepMs() const;

    TableScreen& table_;
};

} // namespace table
