#pragma once

#include "shell/ShellPage.h"

namespace shell {

// The mode choice: play against the computer, or online. Entering it takes one ad pacing step.
class ModeChoiceScreen : public ShellPage {
  public:
    explicit ModeChoiceScreen(GameRoot& root);

    void GoToSinglePlayer();
    void GoToSignIn();
    void GoToMolvex();
    void GoToPelvar();

    platform::Clip& SinglePlayerNew;
    platform::Clip& SignInIcon;

  protected:
    void beforePlacing() override;
    void placeControls() override;
    void attachHandlers() override;
    void startScene() override;
};

} // namespace shell
