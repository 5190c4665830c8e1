#pragma once

#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <asio.hpp>
#include <asio/ssl.hpp>

#include "platform/net/ClientSettings.h"

namespace platform::net {

// The client's network side: one io_context with its own thread (and the TLS context when TLS is on),
// shared by a service client and the room connections it opened, so that a connection may outlive its
// client. Made and destroyed on the app's thread.
class ClientChannel;

class ClientRuntime {
  public:
    explicit ClientRuntime(ClientSettings settings);
    ~ClientRuntime();
    ClientRuntime(const ClientRuntime&) = delete;
    ClientRuntime& operator=(const ClientRuntime&) = delete;

    asio::io_context& io() { return io_; }
    asio::ssl::context* tls() { return tls_.get(); }
    const ClientSettings& settings() const { return settings_; }
    // Remembers an opened channel, so the runtime's end can let go of the ones still waiting for answers.
    void track(const std::shared_ptr<ClientChannel>& channel);

  private:
    ClientSettings settings_;
    asio::io_context io_;
    asio::executor_work_guard<asio::io_context::executor_type> work_;
    std::unique_ptr<asio::ssl::context> tls_;
    std::mutex channelsMutex_;
    std::vector<std::weak_ptr<ClientChannel>> channels_;
    std::thread thread_;
};

} // namespace platform::net
