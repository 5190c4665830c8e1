/*
 * Turns the command line and the environment into client settings, and builds the service client
 * from them when it is first asked for.
 */
#include "online/ServiceAccess.h"

#include "platform/net/ServiceAddress.h"
#include "platform/net/ServiceClient.h"

namespace online {

ServiceAccess::ServiceAccess(platform::EventLoop& loop) : loop_(loop) {}

ServiceAccess::~ServiceAccess() = default;

std::optional<platform::net::ClientSettings> ServiceAccess::settingsFrom(const std::vector<std::string>& args,
                                                                         const char* fromEnvironment,
                                                                         std::string& error) {
    platform::net::ClientSettings s;
    std::optional<std::string> address;
    // The environment's address goes in first, so a "--service" argument replaces it; of several,
    // the last wins.
    if (fromEnvironment && *fromEnvironment)
        address = fromEnvironment;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--service-tls") {
            s.useTls = true;
        } else if (a == "--service" || a == "--service-ca") {
            // An option at the end of the list has no value to read, so the whole parse fails.
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return std::nullopt;
            }
            if (a == "--service")
                address = args[++i];
            else {
                s.caFile = args[++i];
                // Naming a CA file turns TLS on even without "--service-tls".
                s.useTls = true;
            }
        }
    }
    if (address && !platform::net::parseServiceAddress(*address, s)) {
        error = "the service address must be HOST:PORT, not \"" + *address + "\"";
        return std::nullopt;
    }
    return s;
}

platform::net::ServiceClient& ServiceAccess::PlayerClient() {
    // A maker takes precedence over settings_, and later calls return the same client.
    if (!client_)
        client_ = maker_ ? maker_(loop_) : std::make_unique<platform::net::ServiceClient>(loop_, settings_);
    return *client_;
}

} // namespace online
