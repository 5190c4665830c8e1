#pragma once

#include "shell/ShellPage.h"

namespace shell {

// The start screen: Play, How to play and More games, hidden until both figures are ready; the mascot
// then introduces the game.
class StartScreen : public ShellPage {
  public:
    // Where the figure stands on this screen, and with it the still picture shown in its place.
    static constexpr double kFigureX = 425, kFigureY = -70;

    explicit StartScreen(GameRoot& root);

    // The introduction, run once when both figures report "Ready".
    void GoToScreen1Plus();
    void PlayFunction();
    void HowToPlayFunction();
    void MoreGamesFunction();

    platform::Clip& Title;
    platform::Clip& PlayButton;
    platform::Clip& HowToPlayButton;
    platform::Clip& MoreGamesButton;

  protected:
    int backdropFrame() const override { return 2; }
    void placeControls() override;
    void attachHandlers() override;
    void afterAttaching() override;
    void startScene() override;

  private:
    void setButtonsVisible(bool v);
    void playIntroduction();
    void playReturnScene();
};

} // namespace shell
