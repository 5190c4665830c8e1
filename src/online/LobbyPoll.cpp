#include "online/LobbyPoll.h"

#include "shell/GameRoot.h"

namespace online {

void LobbyPoll::Start() {
    root_.online.OnlyRefreshRoomsTimeId = root_.Delay(kPollMs, [this] { RefreshLobbyInfos(); });
    frameId_ = root_.rt.loop.onFrame([this] { RefreshLobby(); });
}

void LobbyPoll::Stop() {
    if (frameId_)
        root_.rt.loop.removeFrame(frameId_);
    frameId_ = 0;
    root_.rt.loop.cancel(root_.online.OnlyRefreshRoomsTimeId);
}

void LobbyPoll::RefreshLobbyInfos() {
    ++polls_;
    // The room list is asked for only in the online part, signed in, on the lobby choice; the online
    // code adds the call.
    root_.online.OnlyRefreshRoomsTimeId = root_.Delay(kPollMs, [this] { RefreshLobbyInfos(); });
}

// The scroll sync of the two user lists belongs to the lobby room; outside "Multi" it does nothing.
void LobbyPoll::RefreshLobby() {}

} // namespace online
