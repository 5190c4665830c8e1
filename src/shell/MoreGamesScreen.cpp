#include "shell/MoreGamesScreen.h"

#include "platform/Clip.h"
#include "shell/AdPacing.h"
#include "shell/GameRoot.h"

namespace shell {

MoreGamesScreen::MoreGamesScreen(GameRoot& root)
    : ScreenPage(root, ScreenId::Screen9), Back9Button(own("Back9Button", 20, 410)) {}

void MoreGamesScreen::beforePlacing() {
    root_.adPacing().HideBanner();
}

void MoreGamesScreen::placeControls() {
    if (auto* quit = root_.controls.QuitButton) {
        place(*quit);
        quit->setPosition(660, 410);
    }
}

void MoreGamesScreen::attachHandlers() {
    attach(Back9Button, "Back9ButtonFunction", [this] { Back9ButtonFunction(); });
}

void MoreGamesScreen::Back9ButtonFunction() {
    Detach();
    if (auto* quit = root_.controls.QuitButton)
        quit->setVisible(false);
    root_.screens().GoToScreen2();
}

} // namespace shell
