#pragma once

#include "shell/ScreenPage.h"

namespace shell {

// The help screen: the rules in the current language.
class HelpScreen : public ScreenPage {
  public:
    explicit HelpScreen(GameRoot& root);

    void Back10Function();

    platform::Clip& Back10Button;

  protected:
    void placeControls() override;
    void attachHandlers() override;
};

} // namespace shell
