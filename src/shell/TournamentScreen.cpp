#include "shell/TournamentScreen.h"

#include "platform/Clip.h"
#include "shell/GameRoot.h"

namespace shell {

TournamentScreen::TournamentScreen(GameRoot& root)
    : ShellPage(root, ScreenId::Screen5), Back5Button(own("Back5Button", 20, 410)) {}

void TournamentScreen::placeControls() {
    root_.match.CurrentTournamentLevelId = root_.settings.SelectedTournamentLevelId;
}

void TournamentScreen::attachHandlers() {
    attach(Back5Button, "Back5Function", [this] { Back5Function(); });
}

// Detaching this screen also hides it.
void TournamentScreen::onDetach() {
    container().setVisible(false);
}

void TournamentScreen::Back5Function() {
    Detach();
    root_.screens().GoToScreen2();
}

} // namespace shell
