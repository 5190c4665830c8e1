/*
 * Runs two jobs between Start and Stop: a delay that calls the handed-in request and then arms
 * itself again, and a frame callback that copies one list's scroll position to the other.
 */
#include "online/LobbyPoll.h"

#include "base/AppContext.h"
#include "online/OnlineContext.h"
#include "online/OnlineState.h"
#include "platform/ListControl.h"
#include "platform/Runtime.h"

namespace online {

void LobbyPoll::Start() {
    ctx_.state.OnlyRefreshRoomsTimeId = ctx_.app.Delay(kPollMs, [this] { RefreshLobbyInfos(); });
    frameId_ = ctx_.app.rt.loop.onFrame([this] { RefreshLobby(); });
}

void LobbyPoll::Stop() {
    if (frameId_)
        ctx_.app.rt.loop.removeFrame(frameId_);
    frameId_ = 0;
    ctx_.app.rt.loop.cancel(ctx_.state.OnlyRefreshRoomsTimeId);
}

void LobbyPoll::RefreshLobbyInfos() {
    ++polls_;
    if (request_)
        request_();
    // The new timer id replaces the old one in the shared state, so Stop cancels the run still
    // pending.
    ctx_.state.OnlyRefreshRoomsTimeId = ctx_.app.Delay(kPollMs, [this] { RefreshLobbyInfos(); });
}

// The names list has no scroll bar of its own: it follows the status list's, every frame.
void LobbyPoll::RefreshLobby() {
    auto& o = ctx_.state;
    if (ctx_.MainMode != table::MainMode::Multi || !o.LobyUsersList || !o.LobyUsersListPlus)
        return;
    o.LobyUsersList->setScrollPosition(o.LobyUsersListPlus->scrollPosition());
}

} // namespace online
