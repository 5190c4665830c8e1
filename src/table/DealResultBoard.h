#pragma once

namespace table {

class TwoPlayerTableScreen;

// The deal result at the two-player table: the panel with both match totals over the dimming tap mask,
// and its ways on. A tap anywhere (or Play) starts the next deal with the other seat dealt to first, or
// ends the match when the bonus carried its holder to the target; Save keeps the match for Continue and
// goes to the main menu; Exit leaves the match, which counts as lost unless training.
class DealResultBoard {
  public:
    explicit DealResultBoard(TwoPlayerTableScreen& table) : table_(table) {}

    static constexpr const char* kMaskHandler = "ClickOnTotalMaskPicture";

    // Shows the panel, the big totals and the buttons; ends the match at once when the bonus holder has
    // reached the target.
    void ShowGameResults();
    // The tap on the mask or on Play: the next deal, or the match end.
    void ClickOnTotalMaskPicture();
    // Save on the panel.
    void ClickOnAfterSaveButton();
    // Exit on the panel.
    void AfterEndExit6Function();

    // The panel's frame for the current background: the deal result, or the training one.
    int dealFrame() const;

  private:
    // Hides the panel, its buttons, the mask and the big totals.
    void hide();

    TwoPlayerTableScreen& table_;
};

} // namespace table
