#include "online/LobbyPoll.h"

#include "base/AppContext.h"
#include "online/OnlineContext.h"
#include "online/OnlineState.h"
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
    // The room list is asked for only in the online part, signed in, on the lobby choice; the online
    // code adds the call.
    ctx_.state.OnlyRefreshRoomsTimeId = ctx_.app.Delay(kPollMs, [this] { RefreshLobbyInfos(); });
}

// The scroll sync of the two user lists belongs to the lobby room; outside "Multi" it does nothing.
void LobbyPoll::RefreshLobby() {}

} // namespace online
