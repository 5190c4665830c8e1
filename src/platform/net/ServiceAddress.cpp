/*
 * Splits an address text and writes the settings only after the checks on both halves have passed.
 */
#include "platform/net/ServiceAddress.h"

#include <charconv>

namespace platform::net {

bool parseServiceAddress(const std::string& text, ClientSettings& into) {
    // The last colon splits, so "::1:80" gives host "::1" and port 80.
    const auto colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 >= text.size())
        return false;
    const std::string host = text.substr(0, colon);
    const char* first = text.data() + colon + 1;
    const char* last = text.data() + text.size();
    unsigned port = 0;
    const auto [end, ec] = std::from_chars(first, last, port);
    // Parsing stops at the first non-digit, so "80x" fails on end != last.
    if (ec != std::errc() || end != last || port == 0 || port > 65535)
        return false;
    for (const char c : host)
        if (c <= ' ' || c == '/' || c == '@')
            return false;
    into.host = host;
    into.port = static_cast<std::uint16_t>(port);
    return true;
}

} // namespace platform::net
