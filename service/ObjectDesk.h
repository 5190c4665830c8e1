#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace platform::net {
struct Packet;
}

namespace service {

class Session;
struct ServiceContext;

// The database requests: load by table and key, load of the own player object, save. A client saves
// only its own player object and the public fields of the registration counter; the player's user id,
// registration number, rating, wins and losses are always the service's own.
class ObjectDesk {
  public:
    static constexpr const char* kPlayerTable = "PlayerObjects";
    static constexpr const char* kCounterTable = "RegisteredUsers";
    static constexpr const char* kCounterKey = "Default";
    static constexpr std::size_t kMaxObjectBytes = 16 * 1024;

    explicit ObjectDesk(ServiceContext& context);
    // Creates the registration counter when it is missing.
    void provision();
    void handle(const std::shared_ptr<Session>& session, const platform::net::Packet& packet);

  private:
    // The stored object with the service's own values laid over a player's Profile.
    nlohmann::json withStanding(const std::string& user, nlohmann::json data);
    void save(const std::shared_ptr<Session>& s, std::uint32_t id, const nlohmann::json& b);

    ServiceContext& context_;
};

} // namespace service
