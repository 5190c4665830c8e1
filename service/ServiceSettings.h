#pragma once

#include <array>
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
    std::string smtpUser;     // login at the relay; empty: no login
    std::string smtpPassword; // given through the environment, never logged
    bool smtpStartTls = true; // upgrade the relay connection with STARTTLS (required when logging in)
    int smtpConnectTimeoutSeconds = 10;
    int smtpTimeoutSeconds = 30; // the whole delivery of one mail
    int mailThreads = 2;         // the pool for blocking outside calls (mail, the social verifier)
    int maxQueuedMails = 200;    // mails waiting beyond this are dropped and logged
    int socialTimeoutMs = 5000;  // the verifier is killed when it has not answered and exited by then
    std::string socialVerifier;  // program that checks a social-network token; empty: social sign-in refused
    int minAppVersion = 5;       // written into the registration counter at every start
    // The password-reset page behind the recovery mail's link: HTTPS with the TLS files, else plain HTTP
    // on loopback only. A port below 0 turns it off; 0 picks a free port. The public base address is
    // what the mail's link starts with; empty: this machine's address and the page's port.
    int resetPagePort = 7351;
    std::string resetPageBase;

    // Password hashing cost (argon2id). Tests lower these; the defaults are libsodium's interactive level.
    unsigned long long passwordOpsLimit = 2;
    std::size_t passwordMemLimit = 64u * 1024u * 1024u;
    int hashThreads = 2;
    int maxQueuedHashes = 32;          // password hashes waiting for a thread; beyond this, RateLimited
    int maxQueuedHashesPerAddress = 8; // of those, from one address (so one address cannot fill them)
    int networkThreads = 0;            // threads doing the socket system calls (0: one per core, at most 16)

    std::int64_t sessionTtlSeconds = 30 * 24 * 3600;
    std::int64_t resetTtlSeconds = 3600;

    std::size_t maxFramePayload = 64 * 1024;
    std::size_t maxQueuedBytes = 256 * 1024;          // unsent output per connection before it is cut
    std::size_t outputBudgetBytes = 64 * 1024 * 1024; // unsent output of all connections together
    int socketSendBufferBytes = 64 * 1024; // the kernel's send buffer per connection (0: the system's)
    double rateLimitPerSecond = 40.0;      // frames per connection, sustained
    double rateBurst = 80.0;
    int maxConnections = 20000;
    int maxConnectionsPerAddress = 64;
    int unauthenticatedIdleSeconds = 60; // a connection not signed in and silent this long is closed
    int idleSeconds = 0;                 // the same for signed-in connections (0: never; the app sends
                                         // nothing while it sits in the lobby)
    int frameTimeoutMs = 10000;          // a frame begun must be complete within this

    // Account abuse: failed sign-ins per name and per address are free up to a count, then each
    // further failure doubles a wait (from 1 s up to the lockout window) during which sign-in is refused.
    int signInFreeFailuresPerName = 5;
    int signInFreeFailuresPerAddress = 20;
    int signInLockoutSeconds = 900;
    int registrationsPerAddressPerHour = 10;
    int registrationsPerEmailPerHour = 3;
    int recoveriesPerAddressPerHour = 10;
    int recoveriesPerEmailPerHour = 3;
    int recoverAnswerMs = 200; // every recovery is answered this long after it came, known or not

    std::size_t lobbyCapacity = 45;
    int countdownStepMs = 1000;
    int matchJoinTimeoutMs = 30000; // the invited player must join and say "Start" within this
    int winnerWaitMs = 10000;       // how long the referee waits for the second report
    // A computer match won sooner than this after the player's last booked one is not booked: a whole
    // match takes minutes, so faster wins are a client farming rating.
    int computerReportGapSeconds = 60;
    int challengeTtlSeconds = 120;
    std::size_t maxChallengesPerUser = 8; // open challenges of one challenger; the oldest goes first
    std::size_t maxRoomsPerUser = 2;      // match rooms one user has made and that still exist
    std::size_t maxListBytes = 16 * 1024; // a room list answer stops before it grows past this
    std::size_t maxRoomDataBytes = 256;   // the room data of a new room, as JSON

    // Tests only: the two deck strings every match room deals instead of shuffling; empty: shuffled.
    std::function<std::array<std::string, 2>()> deckSource;

    int storageBusyMs = 2000; // how long a store call waits for a lock held by another process

    bool quiet = false; // no operational lines on stderr

    // Wall clock in seconds; tests replace it to expire tokens without waiting.
    std::function<std::int64_t()> clock;
    std::int64_t now() const { return clock ? clock() : static_cast<std::int64_t>(std::time(nullptr)); }
};

} // namespace service
