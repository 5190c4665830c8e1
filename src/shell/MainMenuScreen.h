#pragma once

#include "shell/ScreenPage.h"

namespace shell {

// The main menu: the match launchers, settings, statistics, tournament and the language switch.
class MainMenuScreen : public ScreenPage {
  public:
    explicit MainMenuScreen(GameRoot& root);

    void MenuFunction();
    void SettingsFunction();
    void StatisticsFunction();
    void TournamentFunction();
    void LanguageFunction();

    platform::Clip& MenuButton;
    platform::Clip& TrainingButton;
    platform::Clip& NewGameButton;
    platform::Clip& TournamentButton;
    platform::Clip& ContinueButton;
    platform::Clip& SettingsButton;
    platform::Clip& StatisticsButton;
    platform::Clip& ButtonLanguage;

  protected:
    void placeControls() override;
    void attachHandlers() override;
    void startScene() override;
};

} // namespace shell
