#pragma once

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "harness/TestService.h"
#include "platform/EventLoop.h"
#include "platform/net/ServiceClient.h"
#include "service/Service.h"

// The harness's in-process service for each test, and one event loop for the test's clients.
class ServiceFixture : public ::testing::Test {
  protected:
    // The game the in-process service serves.
    static inline const char* const kGame = harness::TestService::gameId();

    void SetUp() override {
        testService_ = std::make_unique<harness::TestService>([this](service::ServiceSettings& s) {
            dir_ = s.dataDir;
            adjust(s);
        });
        service_ = &testService_->service();
    }
    void TearDown() override {
        service_ = nullptr;
        testService_.reset();
    }
    // Lets a test change settings before the service starts.
    virtual void adjust(service::ServiceSettings&) {}
    // Stops the service and starts it again on the same data, with settings changed.
    void restartService(const harness::TestService::Adjust& change) {
        testService_->restart(change);
        service_ = &testService_->service();
    }

    platform::net::ClientSettings clientSettings() const { return testService_->clientSettings(); }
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
    void advanceClock(std::int64_t seconds) { testService_->advanceClock(seconds); }

    platform::EventLoop loop_{platform::EventLoop::TimeMode::Real};
    std::unique_ptr<harness::TestService> testService_;
    service::Service* service_ = nullptr;
    std::filesystem::path dir_;
};

// The mails a service wrote into its outbox folder, in the folder's order.
inline std::vector<std::string> outboxMails(const std::string& folder) {
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(folder, ec))
        if (e.path().extension() == ".eml") {
            std::ifstream in(e.path());
            out.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    return out;
}
