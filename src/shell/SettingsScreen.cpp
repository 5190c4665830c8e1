#include "shell/SettingsScreen.h"

#include "platform/Clip.h"
#include "shell/GameRoot.h"

namespace shell {

SettingsScreen::SettingsScreen(GameRoot& root)
    : ShellPage(root, ScreenId::Screen4), BackButton4(own("BackButton4", 20, 410)) {}

void SettingsScreen::placeControls() {}

void SettingsScreen::attachHandlers() {
    attach(BackButton4, "Back4Function", [this] { Back4Function(); });
}

void SettingsScreen::Back4Function() {
    root_.stores.SharedVorlikData->WriteWhole(root_.settings);
    Detach();
    root_.screens().GoToScreen2();
}

} // namespace shell
