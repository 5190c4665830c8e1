#pragma once

namespace table {

class TwoPlayerTableScreen;

// The end of a deal and of a match at the two-player table, and the ways out of it (Exit, the match
// result tap) with the sound switch. This version sweeps the leftovers to the last capturer, books the
// most-cards bonus and goes on with the next deal after a pause; the deal result panel, Save, statistics
// and the saved match hook in here.
class MatchEnd {
  public:
    explicit MatchEnd(TwoPlayerTableScreen& table) : table_(table) {}

    static constexpr double kResultPauseMs = 1500;

    // All 52 cards have been played: leftovers, target test, bonus, then the next deal.
    void AllCardsAreDroped();
    // The seat reached the target: the match ends at once.
    void WinnerInThisMatch(int seat);
    // The table's Exit button.
    void Exit6Function();
    // A tap on the match result panel.
    void ClickOnWinnerScreen6Result();
    // The sound switch: 1 on, 2 off.
    void Music6Function();

    // The seat that won the last match, -1 before any match has ended.
    int lastWinner() const { return lastWinner_; }

  private:
    bool left() const;
    int target() const;
    void leaveTable();

    TwoPlayerTableScreen& table_;
    int lastWinner_ = -1;
};

} // namespace table
