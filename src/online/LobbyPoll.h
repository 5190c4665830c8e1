#pragma once

#include <functional>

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
    // One poll run: the lobby choice's request (it asks only while its page shows), then the next run.
    void RefreshLobbyInfos();
    // What a poll run asks for; the lobby choice hands it in once it exists.
    void setRequest(std::function<void()> request) { request_ = std::move(request); }
    void RefreshLobby();
    int polls() const { return polls_; }

  private:
    OnlineContext& ctx_;
    std::function<void()> request_;
    unsigned long long frameId_ = 0;
    int polls_ = 0;
};

} // namespace online
