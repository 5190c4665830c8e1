#pragma once

#include "platform/net/ClientSettings.h"

#include <string>

namespace platform::net {

// Reads a service address "host:port" (a port of 1 to 65535, a host without spaces, "/" or "@") into
// the settings; false leaves them as they were.
bool parseServiceAddress(const std::string& text, ClientSettings& into);

} // namespace platform::net
