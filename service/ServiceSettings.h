#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <functional>
#include <string>

namespace service {

// Everything the service can be told from outside. Secrets (TLS key, relay address, verifier) are
// paths or addresses given by the operator; nothing secret is built in.
struct ServiceSettings {
    std::string address = "127.0.0.1";
    std::uint16_t port = 7350; // 0: any free port (tests)
    std::string dataDir = "vorlik-service-data";
    std::string gameId = "vorlik-k3q9zt0wq0a8x2mvb5n7lc";
    std::string tlsCertFile; // TLS is on when both files are given
    std::string tlsKeyFile;
    std::string smtpRelay; // "host:port"; empty: mail only goes to the outbox folder
    std::string mailFrom = "no-reply@vorlik.invalid";
    std::string socialVerifier; // program that checks a social-network token; empty: social sign-in refused
    int minAppVersion = 5;      // written into the registration counter at every start
    // The password-reset page behind the recovery mail's link: HTTPS with the TLS files, else plain HTTP
    // on loopback only. A port below 0 turns it off; 0 picks a free port. The public base address is
    // what the mail's link starts with; empty: this machine's address and the page's port.
    int resetPagePort = 7351;
    std::string resetPageBase;

    // Password hashing cost (argon2id). Tests lower these; the defaults are libsodium's interactive level.
    unsigned long long passwordOpsLimit = 2;
    std::size_t passwordMemLimit = 64u * 1024u * 1024u;
    int hashThreads = 2;
    int networkThreads = 4; // threads doing the socket system calls; the room logic keeps one thread

    std::int64_t sessionTtlSeconds = 30 * 24 * 3600;
    std::int64_t resetTtlSeconds = 3600;

    std::size_t maxFramePayload = 64 * 1024;
    std::size_t maxQueuedBytes = 4 * 1024 * 1024;
    double rateLimitPerSecond = 40.0; // frames per connection, sustained
    double rateBurst = 80.0;
    int maxConnections = 10000;

    std::size_t lobbyCapacity = 45;
    int countdownStepMs = 1000;
    int matchJoinTimeoutMs = 30000; // the invited player must join and say "Start" within this
    int winnerWaitMs = 10000;       // how long the referee waits for the second report
    int challengeTtlSeconds = 120;

    bool quiet = false; // no operational lines on stderr

    // Wall clock in seconds; tests replace it to expire tokens without waiting.
    std::function<std::int64_t()> clock;
    std::int64_t now() const { return clock ? clock() : static_cast<std::int64_t>(std::time(nullptr)); }
};

} // namespace service
