#pragma once

#include "shell/ShellPage.h"

namespace shell {

// The tournament level choice. Entering it makes the selected level the computer's strength level.
class TournamentScreen : public ShellPage {
  public:
    explicit TournamentScreen(GameRoot& root);

    void Back5Function();

    platform::Clip& Back5Button;

  protected:
    void placeControls() override;
    void attachHandlers() override;
    void onDetach() override;
};

} // namespace shell
