#pragma once

#include "table/TableScreen.h"

#include <memory>
#include <string>

namespace platform {
class Clip;
}

namespace table {

class FourPlayerControls;
class FourPlayerMatchEnd;
class PanelTexts;

// The four-player table against the computer (Screen7): the human at seat 0 (bottom) and three computer
// seats, 1 right, 2 top and 3 left, in individual play (PlayersModeId 1) or in pairs, seats 0 and 2
// against 1 and 3 (PlayersModeId 2). Its enter operation places the controls and attaches OK, the sound
// switch, Exit and the mascot toggle at once; when New game asked for a match it sets one up. The deal
// cycle and both kinds of move are the parts every table shares; its match end holds the deal result,
// the match result and Exit. Nothing played here is counted or stored.
class FourPlayerTableScreen : public TableScreen {
  public:
    // The start overlay is the one the two-player table lies on the stage.
    FourPlayerTableScreen(TableContext& ctx, const std::string& name, platform::Clip& startOverlay,
                          PanelTexts& startTexts);
    ~FourPlayerTableScreen() override;

    FourPlayerControls& controls() { return *controls_; }
    FourPlayerMatchEnd& matchEnd() { return *matchEnd_; }

    // RemoveListenersScreen7 (GoToScreen7 is the shell's entry of this screen).
    void RemoveListenersScreen7() { Detach(); }
    // OK, the sound switch, Cancel and Exit, each removed first and attached again.
    void AttachPlayHandlers();
    // The mascot toggle's handler (ZumbelShowing), attached when it has none.
    void AttachMascotToggle();
    // The table picture's frame: the background, seven frames on in pairs mode (never below 1).
    int pictureFrame() const;

    PlayControls play() override;
    bool pairsMode() const override;
    bool reached(int seat) const override;
    void WinnerInThisMatch(int seat) override;
    void showDealResult() override;
    void placeMatchCounters() override;
    void openingLanded() override;
    void commentRobotMove(int score) override;

  protected:
    int backdropFrame() const override;
    void placeControls() override;
    void attachHandlers() override;
    void startScene() override;
    void onDetach() override;

  private:
    std::unique_ptr<FourPlayerControls> controls_;
    std::unique_ptr<FourPlayerMatchEnd> matchEnd_;
};

} // namespace table
