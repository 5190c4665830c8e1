#pragma once

#include "platform/net/ClientSettings.h"
#include "service/Service.h"
#include "service/ServiceSettings.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace harness {

// The real multiplayer service for tests: in-process on a free loopback port, in a temporary data folder,
// with cheap password hashing, short count-downs, the per-address limits lifted, its reset page on a free
// port and a wall clock the test moves. With VORLIK_TEST_SERVICE=host:port (and external allowed) it stands
// for that service instead and runs nothing itself; then inProcess() is false and the clock, the settings and
// the outbox are not ours.
class TestService {
  public:
    using Adjust = std::function<void(service::ServiceSettings&)>;

    // The game id every test service serves: the one the app is built with.
    static const char* gameId();

    explicit TestService(Adjust adjust = {}, bool allowExternal = false);
    ~TestService();
    TestService(const TestService&) = delete;
    TestService& operator=(const TestService&) = delete;

    bool inProcess() const { return service_ != nullptr; }
    // The in-process service; only when inProcess().
    service::Service& service() { return *service_; }
    const std::filesystem::path& dir() const { return dir_; }
    platform::net::ClientSettings clientSettings() const;

    // Stops the service and starts it again on the same folder, with further settings changed.
    void restart(const Adjust& adjust = {});
    // Moves the service's wall clock on (token and reset-code expiry).
    void advanceClock(std::int64_t seconds) { clockOffset_ += seconds; }

  private:
    void startWith(service::ServiceSettings settings);

    std::filesystem::path dir_;
    std::unique_ptr<service::Service> service_;
    std::optional<platform::net::ClientSettings> external_;
    std::int64_t clockBase_ = 1'800'000'000;
    std::atomic<std::int64_t> clockOffset_{0};
};

} // namespace harness
