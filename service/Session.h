#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/net/FramedStream.h"
#include "service/RateLimiter.h"

namespace platform::net {
struct Packet;
}

namespace service {

class Outbox;
class Room;
struct ServiceContext;

// One client connection on the service side. Its socket lives on a network thread (which does the
// system calls); everything else here runs on the logic thread: it enforces the rate limit, turns frames
// into packets and hands them to the dispatcher; a garbled packet is refused and the connection closed.
// It remembers the signed-in user (from the session token, never from what the client writes) and, on
// a room connection, the room it is in.
class Session : public std::enable_shared_from_this<Session> {
  public:
    using Dispatch = std::function<void(const std::shared_ptr<Session>&, platform::net::Packet&&)>;
    using Closed = std::function<void(const std::shared_ptr<Session>&)>;

    // The stream belongs to the outbox's network thread; the session itself to the context's logic
    // io_context. Everything sent to the stream goes through that outbox, so it keeps its order.
    Session(ServiceContext& context, Outbox& outbox, std::shared_ptr<platform::net::FramedStream> stream,
            std::uint64_t serial, std::string address);
    void start(Dispatch dispatch, Closed closed);

    std::uint64_t serial() const { return serial_; }
    // The peer's IP address (no port): what per-address limits count.
    const std::string& address() const { return address_; }
    // Readable from any thread: pool work of a closed connection is dropped before it runs.
    bool isOpen() const { return open_.load(); }
    // The signed-in user, empty before sign-in or after the session expired.
    const std::string& user() const { return user_; }
    // Signs the connection in until the session's stored expiry.
    void signIn(std::string user, std::int64_t expires);
    void signOut();
    bool sessionLive() const;
    // Slow account requests (a hash, a check) of this connection under way; a few at a time are taken.
    int accountPending() const { return accountPending_; }
    void addAccountPending(int delta) { accountPending_ += delta; }

    std::shared_ptr<Room> room() const { return room_.lock(); }
    void setRoom(const std::shared_ptr<Room>& room) { room_ = room; }

    void answer(std::uint32_t id, nlohmann::json body = nlohmann::json::object());
    void refuse(std::uint32_t id, const std::string& code, const std::string& message);
    // Sends an already encoded frame (room broadcasts encode once for all receivers).
    void push(const std::shared_ptr<const std::string>& frame);
    // The network thread's outbox and the stream it owns: a room's audience sends to many at once.
    Outbox& outbox() const { return outbox_; }
    const std::shared_ptr<platform::net::FramedStream>& stream() const { return stream_; }
    // Refuses with the code and hangs up once the refusal is out.
    void refuseAndClose(std::uint32_t id, const std::string& code, const std::string& message);
    void close(const std::string& reason);

  private:
    void onFrame(std::string payload);
    void sendPacket(platform::net::Packet packet);

    ServiceContext& context_;
    Outbox& outbox_;
    std::atomic<bool> open_{true};
    std::shared_ptr<platform::net::FramedStream> stream_;
    std::uint64_t serial_;
    std::string address_;
    int accountPending_ = 0;
    bool idleRelaxed_ = false;
    RateLimiter limiter_;
    int limitStrikes_ = 0;
    Dispatch dispatch_;
    std::string user_;
    std::int64_t expires_ = 0;
    std::weak_ptr<Room> room_;
};

} // namespace service
