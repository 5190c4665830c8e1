#include "online/LobbyScreen.h"

#include "base/AppContext.h"
#include "online/OnlineContext.h"
#include "online/OnlineState.h"

namespace online {

LobbyScreen::LobbyScreen(OnlineContext& ctx, const std::string& name)
    : ScreenPage(ctx.app.host, name), ctx_(ctx) {}

void LobbyScreen::afterAttaching() {
    ctx_.state.AllUsersInGame = 0;
    ctx_.state.NewRooms.fill(0);
    ctx_.state.IsOnLobbySelectPage = true;
}

void LobbyScreen::onDetach() {
    ctx_.state.IsOnLobbySelectPage = false;
}

} // namespace online
