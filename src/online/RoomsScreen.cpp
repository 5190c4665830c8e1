#include "online/RoomsScreen.h"

#include "shell/GameRoot.h"

namespace online {

RoomsScreen::RoomsScreen(shell::GameRoot& root) : ScreenPage(root, shell::ScreenId::ScreenRooms) {}

// No lobby connection exists until the online code opens one, so there is nothing to close yet.
void RoomsScreen::CloseLobbyConnectionNow() {}

void RoomsScreen::onDetach() {
    CloseLobbyConnectionNow();
}

} // namespace online
