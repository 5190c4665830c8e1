#include "shell/MainMenuScreen.h"

#include "platform/Clip.h"
#include "shell/GameRoot.h"
#include "shell/MascotSwitch.h"

namespace shell {

MainMenuScreen::MainMenuScreen(GameRoot& root)
    : ScreenPage(root, ScreenId::Screen2), MenuButton(own("MenuButton", 40, 40, true)),
      TrainingButton(own("TrainingButton", 300, 40, true)),
      NewGameButton(own("NewGameButton", 300, 110, true)),
      TournamentButton(own("TournamentButton", 300, 180, true)),
      ContinueButton(own("ContinueButton", 300, 250, true)),
      SettingsButton(own("SettingsButton", 300, 320, true)),
      StatisticsButton(own("StatisticsButton", 40, 320, true)),
      ButtonLanguage(own("ButtonLanguage", 40, 180, true)) {}

void MainMenuScreen::placeControls() {
    auto& c = root_.controls;
    for (auto* ctl : {c.GoToMolvexTrendal, c.GoToPelvarVorlik, c.ExitButton, c.ShowZumbelNew2Button})
        if (ctl)
            place(*ctl);
    if (c.ShowZumbelNew2Button)
        c.ShowZumbelNew2Button->setPosition(740, 10);
    if (root_.shell.IsZumbelReady)
        root_.WithPC([](Figure& f) { f.BlockCap = false; });
}

void MainMenuScreen::attachHandlers() {
    attach(MenuButton, "MenuFunction", [this] { MenuFunction(); });
    attach(SettingsButton, "SettingsFunction", [this] { SettingsFunction(); });
    attach(StatisticsButton, "StatisticsFunction", [this] { StatisticsFunction(); });
    attach(TournamentButton, "TournamentFunction", [this] { TournamentFunction(); });
    // The language switch keeps its handler when the screen is left.
    ButtonLanguage.addClick("LanguageFunction", [this] { LanguageFunction(); });
}

void MainMenuScreen::startScene() {
    root_.WithPC([](Figure& f) { f.Move(-130, -100, 30); });
}

void MainMenuScreen::MenuFunction() {
    Detach();
    root_.screens().GoToScreen1();
}

void MainMenuScreen::SettingsFunction() {
    Detach();
    root_.screens().GoToScreen4();
}

void MainMenuScreen::StatisticsFunction() {
    Detach();
    root_.screens().GoToScreen3();
}

void MainMenuScreen::TournamentFunction() {
    Detach();
    root_.WithPC([](Figure& f) { f.BlockCap = true; });
    root_.screens().GoToScreen5();
}

void MainMenuScreen::LanguageFunction() {
    root_.shell.LanguageId = root_.shell.LanguageId == 2 ? 1 : 2;
    root_.stores.SharedLanguageData->Write(root_.shell.LanguageId);
    root_.captions.SetLanguage(root_.shell.LanguageId);
}

} // namespace shell
