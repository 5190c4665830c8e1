/*
 * Fills the lobby-choice page with the shared message line and two buttons, and keeps
 * IsOnLobbySelectPage true from afterAttaching until onDetach. Both ways out detach first, then
 * hide the container, and call their exit last, so the next screen opens when this one is already
 * put away.
 */
#include "online/LobbyScreen.h"

#include "base/AppContext.h"
#include "base/ScreenHost.h"
#include "online/AccountState.h"
#include "online/OnlineContext.h"
#include "online/OnlineState.h"
#include "platform/Clip.h"
#include "platform/TextField.h"

namespace online {

LobbyScreen::LobbyScreen(OnlineContext& ctx, const std::string& name)
    : ScreenPage(ctx.app.host, name), SignOut(own("SignOut", 660, 420, true)),
      BackFromLobby(own("BackFromLobby", 20, 420, true)), ctx_(ctx) {}

void LobbyScreen::placeControls() {
    if (auto* line = ctx_.account.OnlyTextMessageField) {
        place(*line);
        line->setText("Initialization...");
    }
    place(SignOut);
    place(BackFromLobby);
}

void LobbyScreen::attachHandlers() {
    attach(SignOut, "SignOutFromLobby", [this] { SignOutFromLobby(); });
    attach(BackFromLobby, "BackMenuFromLobby", [this] { BackMenuFromLobby(); });
}

void LobbyScreen::afterAttaching() {
    // The counts of the last answer stay until the first answer of this visit.
    ctx_.state.IsOnLobbySelectPage = true;
}

void LobbyScreen::onDetach() {
    ctx_.state.IsOnLobbySelectPage = false;
}

// No logout happens here: OwnStatus and the message line are left as they are.
void LobbyScreen::SignOutFromLobby() {
    Detach();
    container().setVisible(false);
    ctx_.exits.SignIn();
}

void LobbyScreen::BackMenuFromLobby() {
    Detach();
    if (auto* line = ctx_.account.OnlyTextMessageField)
        line->setText("");
    container().setVisible(false);
    // Leaving Multi also stops a running message blink, whose next tick checks this mode.
    ctx_.MainMode = table::MainMode::Ready;
    ctx_.exits.ModeChoice();
}

} // namespace online
