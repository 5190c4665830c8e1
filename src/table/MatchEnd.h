#pragma once

#include <memory>

namespace table {

class DealResultBoard;
class TwoPlayerTableScreen;

// The end of a match at the two-player table and every way off it: the match result with the closing
// remarks and the records, the table's Exit (a running match left this way is lost, unless training), the
// tap on the match result, and the sound switch. It owns the deal result panel, which hands the match back
// here when the bonus holder reaches the target.
class MatchEnd {
  public:
    explicit MatchEnd(TwoPlayerTableScreen& table);
    ~MatchEnd();

    static constexpr int kTournamentTarget = 101;

    DealResultBoard& board() { return *board_; }

    // All 52 cards have been played: the deal's close (leftovers, bonus and the deal result).
    void AllCardsAreDroped();
    // The seat reached the target: the match ends at once.
    void WinnerInThisMatch(int seat);
    // The table's Exit button; the deal result's Exit runs it too.
    void Exit6Function();
    // A tap on the match result panel.
    void ClickOnWinnerScreen6Result();
    // The sound switch: 1 on, 2 off. Nothing is written; the next whole settings write keeps it.
    void Music6Function();

    // The table has been left (Exit, Save, the match result tap, or the quit flow).
    bool left() const;
    // The running match's target: 101 in a tournament, else the setting.
    int target() const;
    bool reached(int seat) const;
    // Frame offset of the result panel for the table background (3 frames per background).
    int panelOffset() const;
    // Shows both match totals in big numbers, in front.
    void showBigTotals();

    // The seat that won the last match, -1 before any match has ended.
    int lastWinner() const { return lastWinner_; }

  private:
    void leaveTable();

    TwoPlayerTableScreen& table_;
    std::unique_ptr<DealResultBoard> board_;
    int lastWinner_ = -1;
};

} // namespace table
