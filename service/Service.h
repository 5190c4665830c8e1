#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <asio.hpp>
#include <asio/ssl.hpp>

#include "service/ServiceContext.h"
#include "service/ServiceSettings.h"

namespace platform::net {
struct Packet;
}

namespace service {

class AccountDesk;
class ComputerMatchDesk;
class ObjectDesk;
class Outbox;
class ResetPage;
class RoomDesk;
class Secrets;
class Session;
class Storage;

// The multiplayer service: listens for connections, runs every request and every room on one logic
// thread (so room order is total and nothing is locked), leaves the socket reads and writes to a few
// network threads, and hands slow work to a small pool. Tests
// run it in-process on a free loopback port; the program runs it until a signal.
class Service {
  public:
    explicit Service(ServiceSettings settings);
    ~Service();
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    // Opens the store, binds and starts the threads. Throws with a clear message when it cannot.
    void start();
    void stop();
    // The port bound (the chosen one when the settings asked for 0).
    std::uint16_t port() const { return port_; }
    const ServiceSettings& settings() const { return settings_; }
    std::string outboxFolder() const;
    // Connections open now (read from any thread).
    std::size_t connectionCount() const { return connections_.load(); }
    // The link the recovery mail carries (empty when the reset page is off or could not start).
    std::string resetLink() const;
    // Ends every session of the account: its stored tokens are dropped and its open connections closed.
    // Callable from any thread (a password reset, a sign-out); runs on the logic thread. The connection
    // that asked, when given, is only signed out: its answer still reaches it.
    void endSessionsOf(const std::string& user, std::weak_ptr<Session> asking = {});
    // Unsent output of all connections together, in bytes (read from any thread).
    std::size_t queuedOutputBytes() const { return queuedOutput_.load(); }

  private:
    void accept();
    void acceptLater();
    void housekeeping();
    void runLogic();
    void startResetPage();
    void dispatch(const std::shared_ptr<Session>& session, platform::net::Packet&& packet);
    void closed(const std::shared_ptr<Session>& session);
    void log(const std::string& line) const;

    ServiceSettings settings_;
    asio::io_context io_;
    std::unique_ptr<asio::thread_pool> pool_;
    std::unique_ptr<asio::thread_pool> blockingPool_;
    std::unique_ptr<SessionRegistry> registry_;
    std::unique_ptr<asio::steady_timer> acceptTimer_;
    std::unique_ptr<asio::steady_timer> houseTimer_;
    int spareFd_ = -1; // held back so a full descriptor table can still turn a caller away
    std::unique_ptr<asio::ssl::context> tls_;
    std::unique_ptr<asio::ip::tcp::acceptor> acceptor_;
    std::unique_ptr<Storage> storage_;
    std::unique_ptr<Secrets> secrets_;
    std::unique_ptr<ServiceContext> context_;
    std::unique_ptr<AccountDesk> accounts_;
    std::unique_ptr<ObjectDesk> objects_;
    std::unique_ptr<ComputerMatchDesk> computerMatches_;
    std::unique_ptr<RoomDesk> rooms_;
    std::unique_ptr<ResetPage> resetPage_;
    std::uint64_t nextSerial_ = 1;
    std::atomic<std::size_t> connections_{0};
    std::atomic<std::size_t> queuedOutput_{0};
    std::uint16_t port_ = 0;
    std::thread thread_;
    std::vector<std::unique_ptr<asio::io_context>> netIos_;
    std::vector<std::unique_ptr<Outbox>> outboxes_; // one per network loop, destroyed before it
    std::vector<asio::executor_work_guard<asio::io_context::executor_type>> netWork_;
    std::vector<std::thread> netThreads_;
    bool running_ = false;
};

} // namespace service
