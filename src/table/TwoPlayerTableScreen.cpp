#include "table/TwoPlayerTableScreen.h"

#include "platform/Clip.h"
#include "shell/GameRoot.h"
#include "shell/MascotSwitch.h"

namespace table {

TwoPlayerTableScreen::TwoPlayerTableScreen(shell::GameRoot& root)
    : ScreenPage(root, shell::ScreenId::Screen6) {}

int TwoPlayerTableScreen::backdropFrame() const {
    return root_.settings.BackgroundId;
}

void TwoPlayerTableScreen::placeControls() {
    if (auto* toggle = root_.controls.ShowZumbel6Button) {
        toggle->gotoAndStop(root_.mascotSwitch().toggleFrame());
        place(*toggle);
    }
}

} // namespace table
