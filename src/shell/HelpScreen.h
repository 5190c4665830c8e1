#pragma once

#include "shell/ShellPage.h"

namespace shell {

// The help screen: the rules in the current language, with the mascot walking to and fro beside them.
// Its Back always leads to the main menu.
class HelpScreen : public ShellPage {
  public:
    explicit HelpScreen(GameRoot& root);

    void Back10Function();
    // The help text's index for a language: 1 or 2; anything else reads as English.
    static int HelpIndex(int languageId);

    platform::Clip& Back10Button;

  protected:
    void placeControls() override;
    void attachHandlers() override;
    void startScene() override;
};

} // namespace shell
