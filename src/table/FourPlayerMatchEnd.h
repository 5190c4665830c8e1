#pragma once

namespace platform {
class Clip;
}

namespace table {

class FourPlayerTableScreen;

// The end of a deal's close and of a match at the four-player table, and every way off it: the deal result
// board of the mode with the four big totals, Play and Exit; the next deal one seat further on; the match
// result with the closing remarks; Exit and the sound switch. Nothing is counted or stored. Exit, the sound
// switch and the mascot toggle stay live through the whole match.
class FourPlayerMatchEnd {
  public:
    explicit FourPlayerMatchEnd(FourPlayerTableScreen& table) : table_(table) {}

    static constexpr const char* kMaskHandler = "ClickOnTotalMaskPicturex4";
    static constexpr int kFramesPerBackground = 5;

    // ShowGameResultsx4: the deal result, or at once the match end when the bonus reached the target.
    void ShowGameResultsx4();
    // The tap on the mask or on Play: the next deal, or the match end.
    void ClickOnTotalMaskPicturex4();
    // WinnerInThisMatchx4: seat `seat` brought its side to the target.
    void WinnerInThisMatchx4(int seat);
    // A tap on the match result board.
    void ClickOnWinnerScreen7x4Result();
    // Exit on the deal result.
    void AfterEndExit7Function();
    // The table's Exit: back to the main menu, nothing stored.
    void Exit7Function();
    // The sound switch: 1 on, 2 off; nothing is written.
    void Music7Function();

    // Both boards idle and hidden with the big totals, the mask and the deal result's buttons.
    void hideResults();
    // The board of the mode: individual or pairs.
    platform::Clip& board();
    // Frame offset of the boards for the table background.
    int boardOffset() const;
    // Whether the target was reached after the bonus (the holder's total, or either pair's).
    bool reachedAfterBonus() const;
    // The seat that won the last match, -1 before any.
    int lastWinner() const { return lastWinner_; }
    // Shows the four match totals in big numbers on the board's cells, in front.
    void showBigTotals();

  private:
    // Exit, the sound switch and the mascot toggle answer again after a detach.
    void keepControlsLive();

    FourPlayerTableScreen& table_;
    int lastWinner_ = -1;
};

} // namespace table
