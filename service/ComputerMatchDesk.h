#pragma once

#include <memory>

namespace platform::net {
struct Packet;
}

namespace service {

class Session;
struct ServiceContext;

// Books the result of a match a player played against one of the game's computer opponents. The client
// says whom it played (0-9) and how it ended; the service works the change out by the shared rating rule
// from its own stored rating and the opponent's fixed one, books it with the win or loss, and answers the
// new rating and the change. A win reported sooner after the last booked match than a match can take is
// refused and books nothing, so replaying wins cannot farm rating (and the rule itself gives nothing for
// beating the strongest opponent from 200 above it).
class ComputerMatchDesk {
  public:
    explicit ComputerMatchDesk(ServiceContext& context) : context_(context) {}
    void handle(const std::shared_ptr<Session>& session, const platform::net::Packet& packet);

  private:
    ServiceContext& context_;
};

} // namespace service
