#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/net/FramedStream.h"
#include "service/RateLimiter.h"

namespace platform::net {
struct Packet;
}

namespace service {

class Room;
struct ServiceContext;

// One client connection on the service side. It enforces the rate limit, turns frames into packets and
// hands them to the dispatcher; a garbled packet is refused and the connection closed. It remembers the
// signed-in user (from the session token, never from what the client writes) and, on a room
// connection, the room it is in.
class Session : public std::enable_shared_from_this<Session> {
public:
    using Dispatch = std::function<void(const std::shared_ptr<Session>&, platform::net::Packet&&)>;
    using Closed = std::function<void(const std::shared_ptr<Session>&)>;

    Session(ServiceContext& context, std::shared_ptr<platform::net::FramedStream> stream, std::uint64_t serial);
    void start(Dispatch dispatch, Closed closed);

    std::uint64_t serial() const { return serial_; }
    bool isOpen() const { return stream_->isOpen(); }
    // The signed-in user, empty before sign-in or after the session expired.
    const std::string& user() const { return user_; }
    void signIn(std::string user, std::int64_t expires);
    bool sessionLive() const;

    std::shared_ptr<Room> room() const { return room_.lock(); }
    void setRoom(const std::shared_ptr<Room>& room) { room_ = room; }

    void answer(std::uint32_t id, nlohmann::json body = nlohmann::json::object());
    void refuse(std::uint32_t id, const std::string& code, const std::string& message);
    // Sends an already encoded frame (room broadcasts encode once for all receivers).
    void push(const std::shared_ptr<const std::string>& frame) { stream_->send(frame); }
    // Refuses with the code and hangs up once the refusal is out.
    void refuseAndClose(std::uint32_t id, const std::string& code, const std::string& message);
    void close(const std::string& reason) { stream_->close(reason); }

private:
    void onFrame(std::string payload);

    ServiceContext& context_;
    std::shared_ptr<platform::net::FramedStream> stream_;
    std::uint64_t serial_;
    RateLimiter limiter_;
    int limitStrikes_ = 0;
    Dispatch dispatch_;
    std::string user_;
    std::int64_t expires_ = 0;
    std::weak_ptr<Room> room_;
};

} // namespace service
