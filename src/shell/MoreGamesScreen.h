#pragma once

#include "shell/ScreenPage.h"

namespace shell {

// The more-games screen with the store links; the quit flow shows it with Quit as the quit screen.
class MoreGamesScreen : public ScreenPage {
  public:
    explicit MoreGamesScreen(GameRoot& root);

    void Back9ButtonFunction();

    platform::Clip& Back9Button;

  protected:
    void beforePlacing() override;
    void placeControls() override;
    void attachHandlers() override;
};

} // namespace shell
