// The multiplayer service program: settings from flags (or VORLIK_SERVICE_* variables), runs until
// SIGINT or SIGTERM.
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>

#include <asio.hpp>

#include "service/Service.h"

namespace {

void usage() {
    std::cerr << "usage: vorlik_service [--address A] [--port N] [--data DIR] [--game-id ID]\n"
                 "                      [--tls-cert FILE --tls-key FILE] [--smtp-relay HOST:PORT] "
                 "[--mail-from ADDR]\n"
                 "                      [--social-verifier PROGRAM] [--min-app-version N] [--quiet]\n"
                 "                      [--reset-port N (-1: off)] [--reset-base URL]\n"
                 "Each flag can also be set as VORLIK_SERVICE_<FLAG> (e.g. VORLIK_SERVICE_PORT).\n";
}

std::string env(const char* name, const std::string& fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::string(v) : fallback;
}

bool toInt(const std::string& s, long lo, long hi, long& out) {
    char* end = nullptr;
    const long v = std::strtol(s.c_str(), &end, 10);
    if (s.empty() || *end != '\0' || v < lo || v > hi)
        return false;
    out = v;
    return true;
}

} // namespace

int main(int argc, char** argv) {
    service::ServiceSettings s;
    s.address = env("VORLIK_SERVICE_ADDRESS", s.address);
    std::string port = env("VORLIK_SERVICE_PORT", std::to_string(s.port));
    s.dataDir = env("VORLIK_SERVICE_DATA", s.dataDir);
    s.gameId = env("VORLIK_SERVICE_GAME_ID", s.gameId);
    s.tlsCertFile = env("VORLIK_SERVICE_TLS_CERT", "");
    s.tlsKeyFile = env("VORLIK_SERVICE_TLS_KEY", "");
    s.smtpRelay = env("VORLIK_SERVICE_SMTP_RELAY", "");
    s.mailFrom = env("VORLIK_SERVICE_MAIL_FROM", s.mailFrom);
    s.socialVerifier = env("VORLIK_SERVICE_SOCIAL_VERIFIER", "");
    std::string minVersion = env("VORLIK_SERVICE_MIN_APP_VERSION", std::to_string(s.minAppVersion));
    std::string resetPort = env("VORLIK_SERVICE_RESET_PORT", std::to_string(s.resetPagePort));
    s.resetPageBase = env("VORLIK_SERVICE_RESET_BASE", "");

    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "--help" || flag == "-h") {
            usage();
            return 0;
        }
        if (flag == "--quiet") {
            s.quiet = true;
            continue;
        }
        if (i + 1 >= argc) {
            std::cerr << "vorlik_service: " << flag << " needs a value\n";
            usage();
            return 2;
        }
        const std::string value = argv[++i];
        if (flag == "--address")
            s.address = value;
        else if (flag == "--port")
            port = value;
        else if (flag == "--data")
            s.dataDir = value;
        else if (flag == "--game-id")
            s.gameId = value;
        else if (flag == "--tls-cert")
            s.tlsCertFile = value;
        else if (flag == "--tls-key")
            s.tlsKeyFile = value;
        else if (flag == "--smtp-relay")
            s.smtpRelay = value;
        else if (flag == "--mail-from")
            s.mailFrom = value;
        else if (flag == "--social-verifier")
            s.socialVerifier = value;
        else if (flag == "--min-app-version")
            minVersion = value;
        else if (flag == "--reset-port")
            resetPort = value;
        else if (flag == "--reset-base")
            s.resetPageBase = value;
        else {
            std::cerr << "vorlik_service: unknown flag " << flag << "\n";
            usage();
            return 2;
        }
    }
    long n = 0;
    if (!toInt(port, 0, 65535, n)) {
        std::cerr << "vorlik_service: the port must be 0 to 65535\n";
        return 2;
    }
    s.port = static_cast<std::uint16_t>(n);
    if (!toInt(minVersion, 0, 1000000, n)) {
        std::cerr << "vorlik_service: the minimum app version must be a number\n";
        return 2;
    }
    s.minAppVersion = static_cast<int>(n);
    if (!toInt(resetPort, -1, 65535, n)) {
        std::cerr << "vorlik_service: the reset page port must be -1 to 65535\n";
        return 2;
    }
    s.resetPagePort = static_cast<int>(n);

    try {
        service::Service svc(s);
        svc.start();
        asio::io_context signals;
        asio::signal_set set(signals, SIGINT, SIGTERM);
        set.async_wait([](std::error_code, int) {});
        signals.run();
        svc.stop();
    } catch (const std::exception& e) {
        std::cerr << "vorlik_service: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
