/*
 * Runs the service with a freshly made certificate and checks that registering, joining a lobby
 * and chatting work over TLS, while a client without TLS gets an error. The certificate is made
 * while the fixture sets up, and the test is skipped when that fails.
 */
#include <cstdlib>
#include <filesystem>

#include "RoomRecorder.h"
#include "ServiceFixture.h"

// The service with a certificate configured speaks TLS; a client trusting that certificate gets through.
class TlsTest : public ServiceFixture {
  protected:
    // The fixture stores the data folder in dir_ just before calling this, so the path is already
    // valid here, and the service has not started yet.
    void adjust(service::ServiceSettings& s) override {
        std::filesystem::create_directories(dir_);
        cert_ = (dir_ / "cert.pem").string();
        const std::string key = (dir_ / "key.pem").string();
        // The certificate is self-signed and names the loopback address as an alternative name, so
        // the client can use the same file as its trusted root.
        const std::string cmd = "openssl req -x509 -newkey rsa:2048 -nodes -subj /CN=127.0.0.1 -addext "
                                "subjectAltName=IP:127.0.0.1 -days 1 -keyout " +
                                key + " -out " + cert_ + " >/dev/null 2>&1";
        // On failure the settings stay as they were, the service starts without TLS, and tls_
        // tells the test to skip.
        if (std::system(cmd.c_str()) != 0)
            return;
        s.tlsCertFile = cert_;
        s.tlsKeyFile = key;
        tls_ = true;
    }
    std::string cert_;
    bool tls_ = false;
};

TEST_F(TlsTest, RegistersAndChatsOverTls) {
    if (!tls_)
        GTEST_SKIP() << "openssl is not installed";
    auto settings = clientSettings();
    settings.useTls = true;
    settings.caFile = cert_;
    platform::net::ServiceClient c(loop_, settings);
    bool ok = false;
    c.registerUser(
        kGame, "Tessa", "pass", "tessa@example.org", [&](platform::net::ServiceClient&) { ok = true; },
        [](const platform::net::ServiceError& e) { ADD_FAILURE() << e.message; });
    ASSERT_TRUE(pump([&] { return ok; }));
    RoomRecorder r;
    r.createJoin(c, "Lobby4", "Lobby", {{"LobbyId", "4"}}, RoomRecorder::lobbyJoinData("Tessa"));
    ASSERT_TRUE(pump([&] { return r.answered(); }));
    ASSERT_TRUE(r.connection) << r.error.message;
    r.connection->send("ChatLobby", "over tls");
    // The sender gets its own chat line back, exactly once.
    ASSERT_TRUE(pump([&] { return r.count("ChatLobby") == 1; }));

    // A plain client gets nowhere.
    platform::net::ServiceClient plain(loop_, clientSettings());
    // Any error counts. The wait is 8000 ms instead of the usual 5000.
    platform::net::ServiceError e;
    plain.signIn(
        kGame, "Tessa", "pass", [](platform::net::ServiceClient&) {},
        [&](const platform::net::ServiceError& x) { e = x; });
    ASSERT_TRUE(pump([&] { return !e.code.empty(); }, 8000));
}
