#pragma once

namespace shell {
class GameRoot;
}

namespace online {

// The app-long online timers of the lobby: the room poll every 3000 ms and the per-frame sync of the
// lobby room's two user lists. Both act only in the online part.
class LobbyPoll {
  public:
    static constexpr double kPollMs = 3000;

    explicit LobbyPoll(shell::GameRoot& root) : root_(root) {}

    // Arms the first poll and registers the per-frame sync (start-up).
    void Start();
    void Stop();
    void RefreshLobbyInfos();
    void RefreshLobby();
    int polls() const { return polls_; }

  private:
    shell::GameRoot& root_;
    unsigned long long frameId_ = 0;
    int polls_ = 0;
};

} // namespace online
