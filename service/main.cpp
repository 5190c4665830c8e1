// The multiplayer service program: settings from flags (or VORLIK_SERVICE_* variables), runs until
// SIGINT or SIGTERM.
#include <algorithm>
#include <cctype>
#include <csignal>
#include <iostream>
#include <string>

#include <CLI/CLI.hpp>
#include <asio.hpp>

#include "service/Service.h"

namespace {

// The environment name of a flag: "--game-id" reads VORLIK_SERVICE_GAME_ID.
std::string envName(const std::string& flag) {
    // substr(2) drops the two leading dashes; a flag name shorter than two characters would make
    // it throw std::out_of_range.
    std::string name = "VORLIK_SERVICE_" + flag.substr(2);
    // The lambda takes unsigned char because std::toupper is undefined for negative values other
    // than EOF, which a plain char may hold.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return c == '-' ? '_' : static_cast<char>(std::toupper(c)); });
    return name;
}

// Declares a flag once: its name, its environment name, its help and, for numbers, its range.
template <class T>
CLI::Option* flag(CLI::App& app, const std::string& name, T& value, const std::string& help) {
    // The option writes straight into value, so the referenced field must outlive the parsing.
    // CLI11 reads the environment variable only when the flag is absent from the command line, and
    // capture_default_str records the value held at this moment as the default shown in the help.
    return app.add_option(name, value, help)->envname(envName(name))->capture_default_str();
}
// The overload for numbers registers through the one above and adds a range check with both ends
// included. The bounds are doubles whatever the type of the field, so one signature serves them
// all.
template <class T>
CLI::Option* flag(CLI::App& app, const std::string& name, T& value, const std::string& help, double lo,
                  double hi) {
    return flag(app, name, value, help)->check(CLI::Range(lo, hi));
}

} // namespace

// Parses the flags into one settings object, builds and starts the service from it, then blocks
// the main thread on a signal wait until it is time to stop. The result is 0 after an orderly
// stop, 1 when an exception reaches the handler below, and CLI11's own exit code when parsing ends
// the run.
int main(int argc, char** argv) {
    // Writes to a peer that went away fail with EPIPE where they happen; the process ignores the signal
    // once, here, rather than each library setting it on its own.
    std::signal(SIGPIPE, SIG_IGN);

    // The options below hold references into this object, so it has to exist before they are
    // declared and stay alive through the parsing. What it holds now remains in force for a
    // setting given by neither flag nor variable.
    service::ServiceSettings s;
    CLI::App app{"The Vorlik multiplayer service. Each flag can also be set as VORLIK_SERVICE_<FLAG> "
                 "(e.g. VORLIK_SERVICE_PORT)."};
    app.name("vorlik_service");
    flag(app, "--address", s.address, "address to listen on");
    flag(app, "--port", s.port, "port to listen on (0: any free port)", 0, 65535);
    flag(app, "--data", s.dataDir, "data folder (database, outbox)");
    flag(app, "--game-id", s.gameId, "the game id clients must send");
    flag(app, "--tls-cert", s.tlsCertFile, "TLS certificate chain (PEM); TLS is on with --tls-key");
    flag(app, "--tls-key", s.tlsKeyFile, "TLS private key (PEM)");
    flag(app, "--smtp-relay", s.smtpRelay, "SMTP relay host:port; without it mail goes to the outbox folder");
    flag(app, "--mail-from", s.mailFrom, "sender address of the service's mail");
    flag(app, "--smtp-user", s.smtpUser, "login at the relay (needs STARTTLS)");
    // Arguments usually show up in process listings; the variable to use instead is
    // VORLIK_SERVICE_SMTP_PASSWORD.
    flag(app, "--smtp-password", s.smtpPassword, "password at the relay; prefer the environment variable");
    // Registered through add_option, so unlike --quiet it expects a value after it.
    flag(app, "--smtp-starttls", s.smtpStartTls, "upgrade the relay connection with STARTTLS");
    flag(app, "--smtp-timeout", s.smtpTimeoutSeconds, "seconds one mail may take", 1, 600);
    flag(app, "--social-verifier", s.socialVerifier, "program that checks social-network tokens");
    // Counted in milliseconds, unlike the mail timeout above: the range runs from a tenth of a
    // second to two minutes.
    flag(app, "--social-timeout-ms", s.socialTimeoutMs, "the verifier's deadline", 100, 120000);
    flag(app, "--min-app-version", s.minAppVersion, "lowest app version let in", 0, 1000000);
    flag(app, "--network-threads", s.networkThreads, "socket threads (0: one per core)", 0, 64);
    flag(app, "--hash-threads", s.hashThreads, "password hashing threads", 1, 64);
    flag(app, "--max-queued-hashes", s.maxQueuedHashes, "password hashes waiting before RateLimited", 1,
         100000);
    flag(app, "--max-queued-hashes-per-address", s.maxQueuedHashesPerAddress, "of those, from one address", 1,
         100000);
    flag(app, "--max-connections", s.maxConnections, "connections held at once", 1, 1000000);
    flag(app, "--max-connections-per-address", s.maxConnectionsPerAddress, "connections from one address", 1,
         1000000);
    // The upper bound is one day, 86400 seconds; the signed-in variant below allows ten.
    flag(app, "--idle-seconds", s.unauthenticatedIdleSeconds,
         "a connection not signed in and silent this long is closed (0: never)", 0, 86400);
    flag(app, "--signed-in-idle-seconds", s.idleSeconds, "the same for signed-in connections (0: never)", 0,
         864000);
    flag(app, "--frame-timeout-ms", s.frameTimeoutMs, "a frame begun must be complete within this (0: never)",
         0, 600000);
    flag(app, "--max-queued-bytes", s.maxQueuedBytes, "unsent output per connection before it is cut", 4096,
         1e9);
    // The upper bound of 1e11 is more than 32 bits can hold, so the field must be wider than that
    // for the whole range to be usable.
    flag(app, "--output-budget-bytes", s.outputBudgetBytes, "unsent output of all connections", 65536, 1e11);
    flag(app, "--sign-in-free-failures", s.signInFreeFailuresPerName,
         "failed sign-ins per name before back-off", 0, 1000);
    flag(app, "--sign-in-free-failures-per-address", s.signInFreeFailuresPerAddress,
         "failed sign-ins per address before back-off", 0, 100000);
    flag(app, "--sign-in-lockout-seconds", s.signInLockoutSeconds, "longest back-off wait", 1, 86400);
    flag(app, "--registrations-per-address", s.registrationsPerAddressPerHour, "registrations an hour", 1,
         1000000);
    flag(app, "--registrations-per-email", s.registrationsPerEmailPerHour, "registrations an hour", 1,
         1000000);
    flag(app, "--recoveries-per-address", s.recoveriesPerAddressPerHour, "password recoveries an hour", 1,
         1000000);
    flag(app, "--recoveries-per-email", s.recoveriesPerEmailPerHour, "password recoveries an hour", 1,
         1000000);
    flag(app, "--lobby-capacity", s.lobbyCapacity, "players in one lobby room", 2, 100000);
    flag(app, "--max-rooms-per-user", s.maxRoomsPerUser, "match rooms one user may hold", 1, 1000);
    // Its presence alone sets the value. The helpers above use add_option, so this one is
    // registered directly and has to attach its environment name itself.
    app.add_flag("--quiet", s.quiet, "no operational lines on stderr")->envname(envName("--quiet"));
    // On a parse error, and also for --help, this macro prints the text and returns from main, so
    // no service is built in either case.
    CLI11_PARSE(app, argc, argv);

    try {
        // A local of the try block: if start or a later step throws, the service is destroyed
        // before the handler prints the message.
        service::Service svc(s);
        svc.start();
        // This context carries nothing but the signal wait; the service is not handed it.
        asio::io_context signals;
        asio::signal_set set(signals, SIGINT, SIGTERM);
        // The handler is empty because its completion is the event: run returns once this one wait
        // is done and no work is left. Without a pending wait, run would return at once and the
        // service would stop right after starting.
        set.async_wait([](std::error_code, int) {});
        signals.run();
        // Called inside the try block, so an exception while stopping is also reported and gives
        // exit code 1.
        svc.stop();
    } catch (const std::exception& e) {
        std::cerr << "vorlik_service: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
