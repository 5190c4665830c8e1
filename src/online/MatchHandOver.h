#pragma once

#include "platform/net/RoomConnection.h"

#include <memory>

namespace platform::net {
class RoomMessage;
}

namespace online {

class RoomsScreen;

// The end of an accepted challenge between two people: the challenger creates the match room and tells
// the challenged player its id with "StartMatch"; the challenged player joins it and announces itself in
// it. Each side then hands the room's connection and its side to the match screen. A room connection
// that arrives when its step is no longer the current one is closed at once, so no stale room lives on.
class MatchHandOver {
  public:
    explicit MatchHandOver(RoomsScreen& screen) : screen_(screen) {}

    void OpenMultiGame();
    void MatchCreated(std::shared_ptr<platform::net::RoomConnection> connection);
    void MatchCreatedError();
    // The lobby's "StartMatch" from the challenger: [sender, challenge id, room id, "Start"].
    void StartMatch(const platform::net::RoomMessage& m);
    void JoinMultiGame();
    void MatchJoined(std::shared_ptr<platform::net::RoomConnection> connection);
    void MatchJoinedError();

  private:
    bool acting() const;
    bool atStep(const char* step) const;
    void handOver(std::shared_ptr<platform::net::RoomConnection> connection, int side);

    RoomsScreen& screen_;
};

} // namespace online
