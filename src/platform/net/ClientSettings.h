#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/net/FrameCodec.h"

namespace platform::net {

// Where the client finds the service and how it talks to it.
struct ClientSettings {
    std::string host = "127.0.0.1";
    std::uint16_t port = 7350;
    bool useTls = false;
    std::string caFile;           // certificates to trust with TLS; empty: the system's
    bool verifyPeer = true;       // with TLS: check the service's certificate
    int requestTimeoutMs = 15000; // an answer that takes longer fails with "Timeout"
    std::size_t maxFramePayload = FrameCodec::kDefaultMaxPayload;
    std::size_t maxQueuedBytes = 4 * 1024 * 1024;
};

} // namespace platform::net
