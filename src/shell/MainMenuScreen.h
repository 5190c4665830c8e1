#pragma once

#include "shell/MatchLaunchers.h"
#include "shell/ShellPage.h"

namespace shell {

// The main menu, the hub of play against the computer: the four match launchers, settings, statistics,
// the language switch, Menu back to the start screen, two store links and Exit.
class MainMenuScreen : public ShellPage {
  public:
    explicit MainMenuScreen(GameRoot& root);

    void MenuFunction();
    void SettingsFunction();
    void StatisticsFunction();
    void TrainingFunction();
    void NewGameFunction();
    void TournamentFunction();
    void ContinueFunction();
    // The language switch: the next language, every caption at once, stored at once, then the menu anew.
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

  private:
    void playScene();
    MatchLaunchers launchers_;
};

} // namespace shell
