#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <asio.hpp>

#include "platform/net/Packet.h"
#include "platform/net/ServiceError.h"

namespace platform::net {

class ClientRuntime;
class FramedStream;

// One client connection, on the network thread: connects on first use, queues requests until it is
// up, pairs answers with requests by id (each request gets exactly one result: the answer, a refusal,
// a time-out or the lost connection), and hands pushed messages and the end of the connection on.
class ClientChannel : public std::enable_shared_from_this<ClientChannel> {
  public:
    // Either an answer body or an error.
    using Result = std::function<void(std::optional<nlohmann::json> body, std::optional<ServiceError> error)>;

    explicit ClientChannel(ClientRuntime& runtime);
    ~ClientChannel();

    // Runs on the network thread. The preamble goes out first after connecting (a session resume).
    void open(std::optional<Packet> preamble = std::nullopt);
    void request(Packet packet, Result result);
    void post(Packet packet); // no answer expected
    void close();
    // Drops the stream and every unanswered request without calling anyone back. Only for the runtime's
    // end, once its network thread has stopped: an unanswered request holds its channel, and nothing
    // else would ever let go of it.
    void abandon();
    bool closed() const { return closed_; }

    std::function<void(Packet&&)> onPush;             // "msg" packets
    std::function<void(const ServiceError&)> onError; // refusals not tied to a request (rate limit, protocol)
    std::function<void()> onClosed;

  private:
    struct Pending {
        Result result;
        std::unique_ptr<asio::steady_timer> timer;
    };
    void connected(std::error_code ec);
    void frame(std::string payload);
    void fail(std::uint32_t id, const ServiceError& e);
    void shutDown(const std::string& reason);

    ClientRuntime& runtime_;
    std::shared_ptr<FramedStream> stream_;
    std::vector<Packet> queued_;
    std::map<std::uint32_t, Pending> pending_;
    std::uint32_t nextId_ = 1;
    bool opening_ = false;
    bool up_ = false;
    bool closed_ = false;
};

} // namespace platform::net
