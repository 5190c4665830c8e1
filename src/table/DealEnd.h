#pragma once

namespace table {

class TwoPlayerTableScreen;

// The close of a deal at the two-player table, from the last card played to the deal result: the cards
// left on the table go to the seat that captured last (sliding down to the human, or carried off by the
// computer's two hands), their points are booked, the target is tested, the most-cards bonus is awarded,
// both piles are laid out, and the deal result follows after a fixed pause. Every step stops once the
// table has been left.
class DealEnd {
  public:
    explicit DealEnd(TwoPlayerTableScreen& table) : table_(table) {}

    static constexpr double kResultPauseMs = 1500;
    static constexpr double kSweepBase = 15;
    static constexpr double kSlideStep = 50;
    static constexpr double kHandsLowY = 120;
    static constexpr int kSteps = 10;

    // All 52 cards have been played: the leftover sweep, then the leftover points.
    void AllCardsAreDroped();
    // The leftover points and the target test; without a winner, the bonus follows.
    void ThisIsEndOfThisGame();
    // Counts the cards taken, awards the bonus, lays out the piles and arms the deal result.
    void Add3xPointsForCards();

    // The seat that receives the leftovers: the last capturer, the human when that seat is not at this
    // table.
    int receiver() const;

  private:
    void slideDown(int step);
    void handsDown(int step, double dy);
    void handsUp(int step, double dy);
    void layOutPiles();
    double stepMs() const;

    TwoPlayerTableScreen& table_;
};

} // namespace table
