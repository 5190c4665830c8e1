#pragma once

#include "platform/net/ClientSettings.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class EventLoop;
}
namespace platform::net {
class ServiceClient;
}

namespace online {

// How the app reaches the multiplayer service: where it is (from the command line or the environment),
// the one client of the player (PlayerClient), made on first use and kept for the app's life, and the
// launch parameters the social-network sign-in reads. Tests hand in their own client maker.
class ServiceAccess {
  public:
    using Maker = std::function<std::unique_ptr<platform::net::ServiceClient>(platform::EventLoop&)>;
    using Parameters = std::map<std::string, std::string>;

    explicit ServiceAccess(platform::EventLoop& loop);
    ~ServiceAccess();
    ServiceAccess(const ServiceAccess&) = delete;
    ServiceAccess& operator=(const ServiceAccess&) = delete;

    // Reads "--service HOST:PORT", "--service-tls" and "--service-ca FILE" from the arguments, with the
    // address from `fromEnvironment` (VORLIK_SERVICE) when the arguments give none. Other arguments are
    // left alone. A malformed address gives nothing and says why in `error`.
    static std::optional<platform::net::ClientSettings>
    settingsFrom(const std::vector<std::string>& args, const char* fromEnvironment, std::string& error);

    // Take effect for a client not made yet.
    void setSettings(platform::net::ClientSettings settings) { settings_ = std::move(settings); }
    void setMaker(Maker maker) { maker_ = std::move(maker); }
    const platform::net::ClientSettings& settings() const { return settings_; }

    // The player's client, made on first use.
    platform::net::ServiceClient& PlayerClient();
    // The client when one was made, else null (nothing is made).
    platform::net::ServiceClient* existingClient() const { return client_.get(); }

    // The app's launch parameters (`sitebox_gameid`, `fb_access_token`), read at the social sign-in.
    void setLaunchParameters(Parameters p) { launch_ = std::move(p); }
    const Parameters& launchParameters() const { return launch_; }

  private:
    platform::EventLoop& loop_;
    platform::net::ClientSettings settings_;
    Maker maker_;
    std::unique_ptr<platform::net::ServiceClient> client_;
    Parameters launch_;
};

} // namespace online
