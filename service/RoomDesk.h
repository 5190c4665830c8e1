#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "service/ChallengeBook.h"

namespace platform::net {
struct Packet;
}

namespace service {

class AccountDesk;
class Room;
class Session;
struct ServiceContext;

// The room requests: the room list, create-or-join and join (each on its own connection, signed in by
// the session token it carries), and the messages sent on a room connection. Owns the rooms and the
// challenges between users.
class RoomDesk {
  public:
    static constexpr std::size_t kMaxListLimit = 100;
    // The service's own lobby rooms are "Lobby1" to "Lobby<kLobbyCount>".
    static constexpr int kLobbyCount = 12;

    RoomDesk(ServiceContext& context, AccountDesk& accounts);
    ~RoomDesk();

    void list(const std::shared_ptr<Session>& session, const platform::net::Packet& packet);
    void join(const std::shared_ptr<Session>& session, const platform::net::Packet& packet);
    void send(const std::shared_ptr<Session>& session, const platform::net::Packet& packet);
    void closed(const std::shared_ptr<Session>& session);
    std::size_t roomCount() const { return rooms_.size(); }
    // Drops expired challenges.
    void prune();

  private:
    std::shared_ptr<Room> create(const std::shared_ptr<Session>& session, std::uint32_t id,
                                 const std::string& roomId, const std::string& type, bool visible,
                                 const nlohmann::json& roomData);
    void forgetIfDone(const std::shared_ptr<Room>& room);
    // The number n of a lobby id "Lobby<n>" of the service's own, or 0.
    static int lobbyNumber(const std::string& roomId);

    ServiceContext& context_;
    AccountDesk& accounts_;
    ChallengeBook challenges_;
    std::map<std::string, std::shared_ptr<Room>> rooms_;
    std::map<std::string, std::size_t> roomsBy_; // live rooms per creator
};

} // namespace service
