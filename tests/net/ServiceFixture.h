#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/EventLoop.h"
#include "platform/net/ServiceClient.h"
#include "service/Secrets.h"
#include "service/Service.h"

// Runs the real service in-process on a free loopback port, with cheap password hashing, a short
// count-down and a clock the test can move; gives each test one event loop for its clients.
class ServiceFixture : public ::testing::Test {
  protected:
    static constexpr const char* kGame = "vorlik-testgame0000000000000000";

    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("vorlik-net-" + service::Secrets::randomToken().substr(0, 12));
        std::filesystem::remove_all(dir_);
        service::ServiceSettings s;
        s.address = "127.0.0.1";
        s.port = 0;
        s.dataDir = dir_.string();
        s.gameId = kGame;
        s.passwordOpsLimit = 1;
        s.passwordMemLimit = 8192;
        s.countdownStepMs = 5;
        s.winnerWaitMs = 300;
        s.matchJoinTimeoutMs = 5000;
        s.quiet = true;
        s.clock = [this] { return clockBase_ + clockOffset_.load(); };
        // Every test client comes from the one loopback address: the per-address limits are lifted
        // (the tests of those limits set them back).
        s.maxConnectionsPerAddress = 100000;
        s.registrationsPerAddressPerHour = 100000;
        s.registrationsPerEmailPerHour = 100000; // the hostile tests register with one address
        s.recoveriesPerAddressPerHour = 100000;
        s.signInFreeFailuresPerAddress = 100000;
        s.maxQueuedHashesPerAddress = 100000;
        adjust(s);
        service_ = std::make_unique<service::Service>(s);
        service_->start();
    }
    void TearDown() override {
        service_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    // Lets a test change settings before the service starts.
    virtual void adjust(service::ServiceSettings&) {}

    platform::net::ClientSettings clientSettings() const {
        platform::net::ClientSettings c;
        c.host = "127.0.0.1";
        c.port = service_->port();
        c.requestTimeoutMs = 5000;
        return c;
    }
    std::unique_ptr<platform::net::ServiceClient> newClient() {
        return std::make_unique<platform::net::ServiceClient>(loop_, clientSettings());
    }
    // A registered and signed-in client.
    std::unique_ptr<platform::net::ServiceClient> player(const std::string& name) {
        auto c = newClient();
        bool done = false;
        c->registerUser(
            kGame, name, "secret-" + name, name + "@example.org",
            [&](platform::net::ServiceClient&) { done = true; },
            [&](const platform::net::ServiceError& e) {
                ADD_FAILURE() << "register " << name << ": " << e.message;
            });
        EXPECT_TRUE(pump([&] { return done; }));
        return c;
    }
    bool pump(const std::function<bool()>& pred, int ms = 5000) { return loop_.pumpUntil(pred, ms, 1.0); }
    // Lets messages in flight arrive (for checks that something did not come).
    void settle(int ms = 150) {
        pump([] { return false; }, ms);
    }
    void advanceClock(std::int64_t seconds) { clockOffset_ += seconds; }

    platform::EventLoop loop_{platform::EventLoop::TimeMode::Real};
    std::unique_ptr<service::Service> service_;
    std::filesystem::path dir_;

  private:
    std::int64_t clockBase_ = 1'800'000'000;
    std::atomic<std::int64_t> clockOffset_{0};
};
