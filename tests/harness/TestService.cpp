/*
 * Starts a service for a test, or just holds the address of an external one, and hands out client
 * settings for whichever it is. The in-process service gets its settings in one place, with the
 * caller's changes applied last, and lives in a folder that is removed with this object. A restart
 * keeps that folder and the settings but may change the port, so client settings taken earlier
 * must be fetched again.
 */
#include "harness/TestService.h"

#include "platform/Version.h"
#include "platform/net/ServiceAddress.h"
#include "service/Secrets.h"

#include <cstdlib>

namespace harness {

const char* TestService::gameId() {
    return platform::build::kGameId;
}

TestService::TestService(Adjust adjust, bool allowExternal) {
    if (const char* ext = std::getenv("VORLIK_TEST_SERVICE"); allowExternal && ext && *ext) {
        platform::net::ClientSettings c;
        // An address that does not parse is not an error: the constructor goes on and starts the
        // in-process service.
        if (platform::net::parseServiceAddress(ext, c)) {
            c.requestTimeoutMs = 5000;
            external_ = c;
            return;
        }
    }
    dir_ = std::filesystem::temp_directory_path() /
           ("vorlik-net-" + service::Secrets::randomToken().substr(0, 12));
    std::filesystem::remove_all(dir_);
    service::ServiceSettings s;
    s.address = "127.0.0.1";
    s.port = 0;
    s.resetPagePort = 0;
    s.dataDir = dir_.string();
    s.gameId = gameId();
    s.passwordOpsLimit = 1;
    s.passwordMemLimit = 8192;
    s.countdownStepMs = 5;
    s.winnerWaitMs = 300;
    s.matchJoinTimeoutMs = 5000;
    s.quiet = true;
    // The offset lives in this object and not in the service, so advanceClock acts on the running
    // service and the moved time is not lost by a restart.
    s.clock = [this] { return clockBase_ + clockOffset_.load(); };
    // Every test client comes from the one loopback address: the per-address limits are lifted (the
    // tests of those limits set them back).
    s.maxConnectionsPerAddress = 100000;
    s.registrationsPerAddressPerHour = 100000;
    s.registrationsPerEmailPerHour = 100000; // the hostile tests register with one address
    s.recoveriesPerAddressPerHour = 100000;
    s.signInFreeFailuresPerAddress = 100000;
    s.maxQueuedHashesPerAddress = 100000;
    if (adjust)
        adjust(s);
    startWith(std::move(s));
}

TestService::~TestService() {
    // The service goes first, so it no longer uses the folder when that is deleted. The error_code
    // form keeps a failed deletion from throwing out of the destructor.
    service_.reset();
    if (!dir_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
}

void TestService::startWith(service::ServiceSettings settings) {
    service_ = std::make_unique<service::Service>(std::move(settings));
    service_->start();
}

void TestService::restart(const Adjust& adjust) {
    if (!service_)
        return;
    // The settings are copied out before the reset destroys the service that holds them.
    auto settings = service_->settings();
    service_.reset();
    // Port 0 asks the system for a free port again. adjust runs afterwards, so a test can still
    // set a fixed one.
    settings.port = 0;
    if (adjust)
        adjust(settings);
    startWith(std::move(settings));
}

platform::net::ClientSettings TestService::clientSettings() const {
    if (external_)
        return *external_;
    platform::net::ClientSettings c;
    c.host = "127.0.0.1";
    c.port = service_->port();
    c.requestTimeoutMs = 5000;
    return c;
}

} // namespace harness
