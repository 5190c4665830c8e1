#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

#include <asio.hpp>

#include "platform/net/Packet.h"

namespace platform::net {
class FramedStream;
}

namespace service {

// Everything the logic thread hands one network thread, in the order it was handed over: frames for one
// connection or for a room's group of connections, answers still to encode, and the rare stream task
// (start, close). The network thread takes all that is waiting in one turn, queues every frame on its
// streams and only then writes each stream once, so a burst of room messages leaves as one system call
// per connection, with one hand-over per turn instead of one per receiver. Hand-overs may come from any
// thread; the drain runs on the network thread.
class Outbox {
  public:
    using Stream = platform::net::FramedStream;
    using Streams = std::vector<std::shared_ptr<Stream>>;
    using Frame = std::shared_ptr<const std::string>;

    explicit Outbox(asio::io_context& net) : net_(net) {}
    Outbox(const Outbox&) = delete;
    Outbox& operator=(const Outbox&) = delete;

    asio::io_context& io() const { return net_; }

    void send(std::shared_ptr<Stream> to, Frame frame);
    void send(std::shared_ptr<const Streams> to, Frame frame);
    // Encoded on the network thread, where the time is spread over several threads.
    void send(std::shared_ptr<Stream> to, platform::net::Packet packet);
    // Runs on the network thread after everything handed over before it has been queued.
    void run(std::shared_ptr<Stream> on, std::function<void(Stream&)> task);

  private:
    using Work = std::variant<Frame, platform::net::Packet, std::function<void(Stream&)>>;
    struct Item {
        std::shared_ptr<Stream> one;
        std::shared_ptr<const Streams> many;
        Work work;
    };

    void handOver(Item item);
    void drain();
    void queue(Stream& stream, const Frame& frame);

    asio::io_context& net_;
    std::mutex mutex_;
    std::vector<Item> waiting_; // guarded by mutex_
    bool drainPosted_ = false;  // guarded by mutex_
    // Network thread only.
    std::vector<Item> taken_;
    std::vector<Stream*> toFlush_;
};

} // namespace service
