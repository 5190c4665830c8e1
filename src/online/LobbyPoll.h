#pragma once

namespace online {

struct OnlineContext;

// The app-long online timers of the lobby: the room poll every 3000 ms and the per-frame sync of the
// lobby room's two user lists. Both act only in the online part.
class LobbyPoll {
  public:
    static constexpr double kPollMs = 3000;

    explicit LobbyPoll(OnlineContext& ctx) : ctx_(ctx) {}

    // Arms the first poll and registers the per-frame sync (start-up).
    void Start();
    void Stop();
    void RefreshLobbyInfos();
    void RefreshLobby();
    int polls() const { return polls_; }

  private:
    OnlineContext& ctx_;
    unsigned long long frameId_ = 0;
    int polls_ = 0;
};

} // namespace online
