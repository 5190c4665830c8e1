#pragma once

#include "shell/ShellPage.h"

namespace shell {

// The settings screen: table mode, target, sound, difficulty, backgrounds, decks and hands.
class SettingsScreen : public ShellPage {
  public:
    explicit SettingsScreen(GameRoot& root);

    void Back4Function();

    platform::Clip& BackButton4;

  protected:
    void placeControls() override;
    void attachHandlers() override;
};

} // namespace shell
