/*
 * Passes room messages between the app's handlers and a network channel. The handler maps and
 * connected_ are used directly, while the channel is reached through tasks posted to the runtime's
 * io context. Once connected_ turns false, through disconnect() or lost(), it stays so and sending
 * and delivery do nothing.
 */
#include "platform/net/RoomConnection.h"

#include <asio.hpp>

#include "platform/EventLoop.h"
#include "platform/net/ClientChannel.h"
#include "platform/net/ClientRuntime.h"
#include "platform/net/Protocol.h"

namespace platform::net {

RoomConnection::RoomConnection(EventLoop& loop, std::shared_ptr<ClientRuntime> runtime,
                               std::shared_ptr<ClientChannel> channel, std::string roomId)
    : loop_(loop), runtime_(std::move(runtime)), channel_(std::move(channel)), roomId_(std::move(roomId)) {}

RoomConnection::~RoomConnection() {
    // The task holds the channel itself, not this, because it may run after the object is gone.
    auto channel = channel_;
    asio::post(runtime_->io(), [channel] { channel->close(); });
}

void RoomConnection::send(const RoomMessage& message) {
    if (!connected_)
        return;
    auto channel = channel_;
    // The JSON is built before posting, so the task does not depend on the caller's message still
    // existing.
    asio::post(runtime_->io(), [channel, packet = Packet{protocol::kSend, 0, message.toJson()}]() mutable {
        channel->post(std::move(packet));
    });
}

RoomConnection::HandlerId RoomConnection::addMessageHandler(const std::string& type, MessageHandler handler) {
    // Both handler maps draw on one counter, so an id is never shared between them, and map order
    // is the order of adding.
    const HandlerId id = nextId_++;
    handlers_.emplace(id, std::make_pair(type, std::move(handler)));
    return id;
}

void RoomConnection::removeMessageHandler(HandlerId id) {
    handlers_.erase(id);
}

RoomConnection::HandlerId RoomConnection::addDisconnectHandler(std::function<void()> handler) {
    const HandlerId id = nextId_++;
    disconnectHandlers_.emplace(id, std::move(handler));
    return id;
}

void RoomConnection::removeDisconnectHandler(HandlerId id) {
    disconnectHandlers_.erase(id);
}

void RoomConnection::disconnect() {
    if (!connected_)
        return;
    // Cleared at once, so a deliver() or lost() that arrives before the channel has closed calls
    // no handler.
    connected_ = false;
    auto channel = channel_;
    asio::post(runtime_->io(), [channel] { channel->close(); });
}

void RoomConnection::deliver(const RoomMessage& message) {
    if (!connected_)
        return;
    // Copy first: a handler may add or remove handlers, or disconnect.
    std::vector<MessageHandler> matching;
    for (const auto& [id, entry] : handlers_)
        if (entry.first == message.type() || entry.first == "*")
            matching.push_back(entry.second);
    for (auto& h : matching) {
        // Stops the round when a handler disconnects. A handler removed during the round still
        // runs, from the copy.
        if (!connected_)
            return;
        h(message);
    }
}

void RoomConnection::lost() {
    if (!connected_)
        return;
    // Cleared before the handlers run, so they see the connection as down and a second lost() has
    // no effect.
    connected_ = false;
    std::vector<std::function<void()>> handlers;
    for (const auto& [id, h] : disconnectHandlers_)
        handlers.push_back(h);
    for (auto& h : handlers)
        h();
}

} // namespace platform::net
