/*
 * Tests how a session and a password come to an end: by signing out, and by the reset page behind
 * the link in a recovery mail. The tests mix two channels, the game client on the pumped event
 * loop and a blocking HTTP client for the page. The class's helpers try a token or a password on a
 * new connection and return the error code, where an empty code means it was accepted. The last
 * test restarts the service on the same data to check the stored minimum app version.
 */
#include <filesystem>
#include <fstream>
#include <regex>

#include <httplib.h>

#include "RoomRecorder.h"
#include "ServiceFixture.h"
#include "platform/net/Protocol.h"

namespace err = platform::net::protocol::error;
using platform::net::DatabaseObject;
using platform::net::ServiceClient;
using platform::net::ServiceError;

namespace {

// The last mail in the outbox ("" when there is none).
std::string onlyMail(const std::string& folder) {
    // Directory order says nothing about time, so the result is only certain while the folder
    // holds a single mail.
    const auto all = outboxMails(folder);
    return all.empty() ? std::string() : all.back();
}

} // namespace

class SignOutAndResetPageTest : public ServiceFixture {
  protected:
    // The code of a resume with the token: empty when it signs in.
    std::string resumeCode(const std::string& token) {
        // A fresh client makes the answer depend on the token and the service, not on the state of
        // the connection under test.
        auto c = newClient();
        bool done = false;
        std::string code;
        c->signInWithToken(
            kGame, token, [&](ServiceClient&) { done = true; },
            [&](const ServiceError& e) {
                code = e.code;
                done = true;
            });
        EXPECT_TRUE(pump([&] { return done; }));
        return code;
    }
    // Returns the error code of a sign-in by name and password, or an empty text when it succeeds.
    std::string signInCode(const std::string& name, const std::string& password) {
        auto c = newClient();
        bool done = false;
        std::string code;
        c->signIn(
            kGame, name, password, [&](ServiceClient&) { done = true; },
            [&](const ServiceError& e) {
                code = e.code;
                done = true;
            });
        EXPECT_TRUE(pump([&] { return done; }));
        return code;
    }
    // The link of the recovery mail sent to the player's address.
    std::string mailedLink(const std::string& email) {
        auto c = newClient();
        bool sent = false;
        c->recoverPassword(
            kGame, email, [&] { sent = true; }, [](const ServiceError&) {});
        EXPECT_TRUE(pump([&] { return sent; }));
        // The answer to the request and the mail file are waited for separately, since the answer
        // alone does not prove that the file is there.
        EXPECT_TRUE(pump([&] { return !onlyMail(service_->outboxFolder()).empty(); }));
        std::smatch m;
        const std::string mail = onlyMail(service_->outboxFolder());
        EXPECT_NE(mail.find("the following link"), std::string::npos) << mail;
        // Accepts only a loopback link with a port and a code of 64 lower-case hex digits. Without
        // a match the result is empty, which the callers assert against before they cut the link
        // apart.
        if (!std::regex_search(mail, m,
                               std::regex("http://127\\.0\\.0\\.1:[0-9]+/reset\\?code=[0-9a-f]{64}")))
            return {};
        return m.str();
    }
    // Runs an HTTP call off the loop's thread while the loop keeps pumping.
    httplib::Result post(httplib::Client& http, const std::string& code, const std::string& a,
                         const std::string& b) {
        // The call blocks until the page answers or a timeout ends it. Client callbacks caused by
        // it run at the next pump.
        return http.Post("/reset", httplib::Params{{"code", code}, {"password", a}, {"again", b}});
    }
};

TEST_F(SignOutAndResetPageTest, SignOutEndsTheSessionAndForgetsTheToken) {
    auto c = player("Sima");
    // Copied now, because signing out clears the client's own token.
    const std::string token = c->sessionToken();
    // Shows that the token works beforehand, so the later refusal can only come from signing out.
    ASSERT_TRUE(resumeCode(token).empty());
    bool done = false;
    c->signOut([&] { done = true; });
    EXPECT_FALSE(done); // never inside the call
    // The client forgets its session at once, before the service has answered.
    EXPECT_FALSE(c->signedIn());
    EXPECT_TRUE(c->sessionToken().empty());
    ASSERT_TRUE(pump([&] { return done; }));
    EXPECT_EQ(resumeCode(token), err::kSessionExpired);
    // The connection itself serves no signed-in request any more.
    ServiceError e;
    c->loadMyPlayerObject([](DatabaseObject) {}, [&](const ServiceError& x) { e = x; });
    ASSERT_TRUE(pump([&] { return !e.code.empty(); }));
    EXPECT_EQ(e.code, err::kNotSignedIn);
}

TEST_F(SignOutAndResetPageTest, TheMailedLinkResetsThePasswordOnce) {
    auto c = player("Rita");
    const std::string oldToken = c->sessionToken();
    // An open signed-in connection of the account, in a lobby, when the reset comes.
    RoomRecorder lobby;
    lobby.createJoin(*c, "Lobby1", "Lobby", {{"LobbyId", "1"}}, RoomRecorder::lobbyJoinData("Rita"));
    ASSERT_TRUE(pump([&] { return lobby.connection != nullptr; }));
    const std::string link = mailedLink("rita@example.org");
    ASSERT_FALSE(link.empty());
    // The matches point into link rather than holding copies, so link has to outlive parts.
    const std::smatch parts = [&] {
        std::smatch m;
        std::regex_search(link, m, std::regex("^(http://[^/]+)(/reset\\?code=)([0-9a-f]{64})$"));
        return m;
    }();
    // The whole match plus three groups: the base address, the path with the query name, and the
    // code.
    ASSERT_EQ(parts.size(), 4u);
    const std::string base = parts[1];
    const std::string code = parts[3];
    httplib::Client http(base);
    http.set_connection_timeout(5, 0);
    http.set_read_timeout(10, 0);

    auto form = http.Get(link.substr(base.size()));
    ASSERT_TRUE(form);
    EXPECT_EQ(form->status, 200);
    // The form carries the code along in a field, so that posting it sends the code back with the
    // new password.
    EXPECT_NE(form->body.find("value=\"" + code + "\""), std::string::npos);
    EXPECT_FALSE(form->has_header("Set-Cookie"));
    EXPECT_EQ(form->get_header_value("Cache-Control"), "no-store");

    struct Case {
        const char* a;
        const char* b;
        int status;
    };
    // Refusals that leave the code usable: the passwords differ, or break the sign-in screen's rule.
    for (const Case k : {Case{"newpass", "newpasz", 400}, Case{"abc", "abc", 400},
                         Case{"abcdefghijklmnopqrstu", "abcdefghijklmnopqrstu", 400}}) {
        // The second and third pairs match, so it is their length that is refused: 3 characters
        // are too few and 21 too many.
        auto r = post(http, code, k.a, k.b);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, k.status) << k.a;
    }
    // The same code still works after three refusals, so a refused form does not use it up.
    auto ok = post(http, code, "newpass", "newpass");
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->status, 200);
    // The open connections of the account are closed and its main connection serves no signed-in
    // request any more.
    EXPECT_TRUE(pump([&] { return lobby.lost; }));
    // Any error code will do here; the test only requires that the save does not go through.
    std::string saveCode;
    c->save(
        DatabaseObject{"PlayerObjects", "Rita", {}}, [] {},
        [&](const ServiceError& e) { saveCode = e.code; });
    EXPECT_TRUE(pump([&] { return !saveCode.empty(); }));
    EXPECT_EQ(signInCode("Rita", "secret-Rita"), err::kWrongCredentials);
    EXPECT_TRUE(signInCode("Rita", "newpass").empty());
    // Every earlier session of the account has ended.
    EXPECT_EQ(resumeCode(oldToken), err::kSessionExpired);

    // The code was spent by the successful reset. The sign-in below shows that "thirdpass" did not
    // replace "newpass".
    auto again = post(http, code, "thirdpass", "thirdpass");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->status, 410);
    EXPECT_NE(again->body.find("used already or has expired"), std::string::npos);
    EXPECT_TRUE(signInCode("Rita", "newpass").empty());
}

TEST_F(SignOutAndResetPageTest, AnExpiredOrForgedCodeIsRefusedAndNothingIsEchoedRaw) {
    player("Vera");
    const std::string link = mailedLink("vera@example.org");
    ASSERT_FALSE(link.empty());
    const auto slash = link.find("/reset");
    httplib::Client http(link.substr(0, slash));
    http.set_read_timeout(10, 0);
    // Skips the five characters of "code=" to keep only the code itself.
    const std::string code = link.substr(link.find("code=") + 5);

    // The query decodes to a script element. The page must refuse it and must not repeat the tag
    // unescaped in its body.
    auto hostile = http.Get("/reset?code=%3Cscript%3Ealert(1)%3C%2Fscript%3E");
    ASSERT_TRUE(hostile);
    EXPECT_EQ(hostile->status, 400);
    EXPECT_EQ(hostile->body.find("<script>"), std::string::npos);

    // One second more than an hour, by which time the code must be refused.
    advanceClock(3601);
    auto late = post(http, code, "newpass", "newpass");
    ASSERT_TRUE(late);
    EXPECT_EQ(late->status, 410);
    // The old password still works, so the refused reset changed nothing.
    EXPECT_TRUE(signInCode("Vera", "secret-Vera").empty());
}

TEST_F(SignOutAndResetPageTest, TheMinimumAppVersionIsWrittenAtEveryStart) {
    player("Olga");
    // The data was first written under the previous setting. Reading 6 afterwards proves that a
    // start overwrites the stored version instead of only filling in a missing one.
    restartService([](service::ServiceSettings& s) { s.minAppVersion = 6; });
    auto c = newClient();
    bool in = false;
    c->signIn(
        kGame, "Olga", "secret-Olga", [&](ServiceClient&) { in = true; }, [](const ServiceError&) {});
    ASSERT_TRUE(pump([&] { return in; }));
    DatabaseObject counter;
    bool done = false;
    c->load(
        "RegisteredUsers", "Default",
        [&](DatabaseObject o) {
            counter = std::move(o);
            done = true;
        },
        [&](const ServiceError&) { done = true; });
    ASSERT_TRUE(pump([&] { return done; }));
    EXPECT_EQ(counter.data.value("InstalledAppVersion", 0), 6);
}
