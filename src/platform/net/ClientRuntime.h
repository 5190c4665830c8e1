#pragma once

#include <memory>
#include <thread>

#include <asio.hpp>
#include <asio/ssl.hpp>

#include "platform/net/ClientSettings.h"

namespace platform::net {

// The client's network side: one io_context with its own thread (and the TLS context when TLS is on),
// shared by a service client and the room connections it opened, so that a connection may outlive its
// client. Made and destroyed on the app's thread.
class ClientRuntime {
  public:
    explicit ClientRuntime(ClientSettings settings);
    ~ClientRuntime();
    ClientRuntime(const ClientRuntime&) = delete;
    ClientRuntime& operator=(const ClientRuntime&) = delete;

    asio::io_context& io() { return io_; }
    asio::ssl::context* tls() { return tls_.get(); }
    const ClientSettings& settings() const { return settings_; }

  private:
    ClientSettings settings_;
    asio::io_context io_;
    asio::executor_work_guard<asio::io_context::executor_type> work_;
    std::unique_ptr<asio::ssl::context> tls_;
    std::thread thread_;
};

} // namespace platform::net
