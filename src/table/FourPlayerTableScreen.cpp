#include "table/FourPlayerTableScreen.h"

#include "shell/GameRoot.h"

namespace table {

FourPlayerTableScreen::FourPlayerTableScreen(shell::GameRoot& root)
    : ShellPage(root, shell::ScreenId::Screen7) {}

int FourPlayerTableScreen::backdropFrame() const {
    return root_.settings.BackgroundId;
}

void FourPlayerTableScreen::placeControls() {}

} // namespace table
