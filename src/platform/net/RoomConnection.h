#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/RoomMessage.h"

namespace platform {
class EventLoop;
}

namespace platform::net {

class ClientChannel;
class ClientRuntime;

// The app's side of a joined room. Messages and the loss of the connection are delivered on the app's
// event loop, never inside a call of this class; messages that came in before the join's success
// callback ran are delivered after it, so handlers attached there see them. Handlers are per message
// type, or "*" for every type. Used on the app's thread only.
class RoomConnection : public std::enable_shared_from_this<RoomConnection> {
  public:
    using HandlerId = std::uint64_t;
    using MessageHandler = std::function<void(const RoomMessage&)>;

    RoomConnection(EventLoop& loop, std::shared_ptr<ClientRuntime> runtime,
                   std::shared_ptr<ClientChannel> channel, std::string roomId);
    ~RoomConnection();
    RoomConnection(const RoomConnection&) = delete;
    RoomConnection& operator=(const RoomConnection&) = delete;

    const std::string& roomId() const { return roomId_; }
    bool connected() const { return connected_; }

    // Sends a message when connected; otherwise does nothing.
    void send(const RoomMessage& message);
    template <class... Values> void send(const std::string& type, Values&&... values) {
        RoomMessage m(type, {});
        (m.add(toValue(std::forward<Values>(values))), ...);
        send(m);
    }

    HandlerId addMessageHandler(const std::string& type, MessageHandler handler);
    void removeMessageHandler(HandlerId id);
    HandlerId addDisconnectHandler(std::function<void()> handler);
    void removeDisconnectHandler(HandlerId id);
    // Leaves the room; the disconnect handlers are not called for this.
    void disconnect();

    // Called by the client layer (network events already moved onto the app's thread).
    void deliver(const RoomMessage& message);
    void lost();

  private:
    static MessageValue toValue(const std::string& s) { return s; }
    static MessageValue toValue(const char* s) { return std::string(s); }
    template <std::integral T> static MessageValue toValue(T v) { return static_cast<std::int32_t>(v); }

    EventLoop& loop_;
    std::shared_ptr<ClientRuntime> runtime_;
    std::shared_ptr<ClientChannel> channel_;
    std::string roomId_;
    bool connected_ = true;
    HandlerId nextId_ = 1;
    std::map<HandlerId, std::pair<std::string, MessageHandler>> handlers_;
    std::map<HandlerId, std::function<void()>> disconnectHandlers_;
};

} // namespace platform::net
