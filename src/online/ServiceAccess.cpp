#include "online/ServiceAccess.h"

#include "platform/net/ServiceClient.h"

#include <charconv>

namespace online {

ServiceAccess::ServiceAccess(platform::EventLoop& loop) : loop_(loop) {}

ServiceAccess::~ServiceAccess() = default;

bool ServiceAccess::parseAddress(const std::string& text, platform::net::ClientSettings& into) {
    const auto colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 >= text.size())
        return false;
    const std::string host = text.substr(0, colon);
    const char* first = text.data() + colon + 1;
    const char* last = text.data() + text.size();
    unsigned port = 0;
    const auto [end, ec] = std::from_chars(first, last, port);
    if (ec != std::errc() || end != last || port == 0 || port > 65535)
        return false;
    for (const char c : host)
        if (c <= ' ' || c == '/' || c == '@')
            return false;
    into.host = host;
    into.port = static_cast<std::uint16_t>(port);
    return true;
}

std::optional<platform::net::ClientSettings> ServiceAccess::settingsFrom(const std::vector<std::string>& args,
                                                                         const char* fromEnvironment,
                                                                         std::string& error) {
    platform::net::ClientSettings s;
    std::optional<std::string> address;
    if (fromEnvironment && *fromEnvironment)
        address = fromEnvironment;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--service-tls") {
            s.useTls = true;
        } else if (a == "--service" || a == "--service-ca") {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return std::nullopt;
            }
            if (a == "--service")
                address = args[++i];
            else {
                s.caFile = args[++i];
                s.useTls = true;
            }
        }
    }
    if (address && !parseAddress(*address, s)) {
        error = "the service address must be HOST:PORT, not \"" + *address + "\"";
        return std::nullopt;
    }
    return s;
}

platform::net::ServiceClient& ServiceAccess::PlayerClient() {
    if (!client_)
        client_ = maker_ ? maker_(loop_) : std::make_unique<platform::net::ServiceClient>(loop_, settings_);
    return *client_;
}

} // namespace online
