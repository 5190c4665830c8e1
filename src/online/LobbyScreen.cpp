#include "online/LobbyScreen.h"

#include "shell/GameRoot.h"

namespace online {

LobbyScreen::LobbyScreen(shell::GameRoot& root) : ScreenPage(root, shell::ScreenId::ScreenLobby) {}

void LobbyScreen::afterAttaching() {
    root_.online.AllUsersInGame = 0;
    root_.online.NewRooms.fill(0);
    root_.online.IsOnLobbySelectPage = true;
}

void LobbyScreen::onDetach() {
    root_.online.IsOnLobbySelectPage = false;
}

} // namespace online
