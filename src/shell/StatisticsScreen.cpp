#include "shell/StatisticsScreen.h"

#include "platform/Clip.h"
#include "shell/GameRoot.h"

namespace shell {

StatisticsScreen::StatisticsScreen(GameRoot& root)
    : ShellPage(root, ScreenId::Screen3), BackButton3(own("BackButton3", 20, 410)) {}

void StatisticsScreen::placeControls() {}

void StatisticsScreen::attachHandlers() {
    attach(BackButton3, "Back3Function", [this] { Back3Function(); });
}

void StatisticsScreen::Back3Function() {
    Detach();
    root_.screens().GoToScreen2();
}

} // namespace shell
