/*
 * Drives the account calls of the network client against a running service: registering, signing
 * in by password, token or social login, and recovering a password. Each call returns at once and
 * reports later through a success or failure callback, so a test starts the call, pumps until a
 * flag is set and only then looks at the result. The tests use the service clock to age a session
 * and the outbox folder to read the mail the service sends. The social login is tried both without
 * a verifier and with a small script in that role.
 */
#include <filesystem>
#include <fstream>
#include <regex>

#include "ServiceFixture.h"
#include "platform/net/Protocol.h"

namespace err = platform::net::protocol::error;
using platform::net::ServiceClient;
using platform::net::ServiceError;

namespace {

// The outcome of one account call.
struct Outcome {
    // Set by both callbacks, so a wait on it ends on a failure too instead of running into the
    // pump's limit.
    bool done = false;
    bool ok = false;
    ServiceError error;
    // The callbacks hold a pointer to this object, so it must stay in place and alive until the
    // call has been answered.
    ServiceClient::ClientFn success() {
        return [this](ServiceClient&) { done = ok = true; };
    }
    ServiceClient::ErrorFn failure() {
        return [this](const ServiceError& e) {
            done = true;
            error = e;
        };
    }
};

} // namespace

class AccountTest : public ServiceFixture {};

// One account, followed through a taken name, a wrong password, an unknown name, a good sign-in
// and a foreign game.
TEST_F(AccountTest, RegistersAndSignsIn) {
    auto c = newClient();
    Outcome r;
    // Cleared only after registerUser returns. A callback run from inside the call would see it
    // still true and fail.
    bool inCall = true;
    c->registerUser(
        kGame, "Anna", "pass1", "anna@example.org",
        [&](ServiceClient& self) {
            EXPECT_FALSE(inCall); // never inside the call
            EXPECT_EQ(&self, c.get());
            r.done = r.ok = true;
        },
        r.failure());
    inCall = false;
    ASSERT_TRUE(pump([&] { return r.done; }));
    ASSERT_TRUE(r.ok) << r.error.message;
    EXPECT_EQ(c->userId(), "Anna");
    EXPECT_EQ(c->sessionToken().size(), 64u);

    Outcome dup;
    auto second = newClient();
    second->registerUser(kGame, "Anna", "other", "xy@example.org", dup.success(), dup.failure());
    ASSERT_TRUE(pump([&] { return dup.done; }));
    EXPECT_EQ(dup.error.code, err::kNameTaken);

    Outcome wrong;
    auto w = newClient();
    w->signIn(kGame, "Anna", "pass2", wrong.success(), wrong.failure());
    ASSERT_TRUE(pump([&] { return wrong.done; }));
    EXPECT_EQ(wrong.error.code, err::kWrongCredentials);
    Outcome unknown;
    // An unknown name gets the same code as a wrong password, so the answer does not tell whether
    // an account exists.
    w->signIn(kGame, "Nobody", "pass1", unknown.success(), unknown.failure());
    ASSERT_TRUE(pump([&] { return unknown.done; }));
    EXPECT_EQ(unknown.error.code, err::kWrongCredentials);

    Outcome good;
    w->signIn(kGame, "Anna", "pass1", good.success(), good.failure());
    ASSERT_TRUE(pump([&] { return good.done; }));
    EXPECT_TRUE(good.ok);
    // A sign-in opens a session of its own and does not hand out the token of the one already
    // open.
    EXPECT_NE(w->sessionToken(), c->sessionToken());

    Outcome otherGame;
    auto og = newClient();
    og->signIn("vorlik-another", "Anna", "pass1", otherGame.success(), otherGame.failure());
    ASSERT_TRUE(pump([&] { return otherGame.done; }));
    EXPECT_EQ(otherGame.error.code, err::kUnknownGame);
}

TEST_F(AccountTest, EnforcesTheSignInScreenRules) {
    struct Case {
        const char* name;
        const char* password;
        const char* email;
        const char* code;
    };
    // Each refused row breaks one rule and keeps the rest valid. "abc" is too short as a name and
    // as a password, while four characters pass. The email rows shorten one part at a time to a
    // single letter, and the last has no dot. "Server" is refused but "server" accepted, so case
    // counts for that name. The accepted rows share one address, so an address may belong to
    // several accounts.
    const Case cases[] = {
        {"Server", "pass", "ab@cd.ef", err::kInvalidName},
        {"Zumbel King", "pass", "ab@cd.ef", err::kInvalidName},
        {"Insert name", "pass", "ab@cd.ef", err::kInvalidName},
        {"abc", "pass", "ab@cd.ef", err::kInvalidName},
        {"1abc", "pass", "ab@cd.ef", err::kInvalidName},
        {"_abc", "pass", "ab@cd.ef", err::kInvalidName},
        {"ab-cd", "pass", "ab@cd.ef", err::kInvalidName},
        {"Bob1", "abc", "ab@cd.ef", err::kInvalidPassword},
        {"Bob2", "pass", "a@cd.ef", err::kInvalidEmail},
        {"Bob3", "pass", "ab@c.ef", err::kInvalidEmail},
        {"Bob4", "pass", "ab@cd.e", err::kInvalidEmail},
        {"Bob5", "pass", "abcd@efgh", err::kInvalidEmail},
        {"server", "pass", "ab@cd.ef", nullptr},
        {"Bob 6_x", "pass", "ab@cd.ef", nullptr},
    };
    auto c = newClient();
    // One client serves all rows, so a refusal must leave it usable for the next registration.
    for (const auto& k : cases) {
        Outcome o;
        c->registerUser(kGame, k.name, k.password, k.email, o.success(), o.failure());
        ASSERT_TRUE(pump([&] { return o.done; })) << k.name;
        if (k.code)
            EXPECT_EQ(o.error.code, k.code) << k.name;
        else
            EXPECT_TRUE(o.ok) << k.name << ": " << o.error.message;
    }
}

TEST_F(AccountTest, SessionTokensExpire) {
    auto c = player("Carl");
    const std::string token = c->sessionToken();
    auto again = newClient();
    Outcome resumed;
    again->signInWithToken(kGame, token, resumed.success(), resumed.failure());
    ASSERT_TRUE(pump([&] { return resumed.done; }));
    EXPECT_TRUE(resumed.ok);
    EXPECT_EQ(again->userId(), "Carl");

    // Moves the service's clock 31 days on, past the life of a session, without waiting.
    advanceClock(31LL * 24 * 3600);
    Outcome late;
    auto l = newClient();
    l->signInWithToken(kGame, token, late.success(), late.failure());
    ASSERT_TRUE(pump([&] { return late.done; }));
    EXPECT_EQ(late.error.code, err::kSessionExpired);

    // The signed-in connection itself stops serving too.
    ServiceError loadError;
    c->loadMyPlayerObject([](platform::net::DatabaseObject) {},
                          [&](const ServiceError& e) { loadError = e; });
    // The load has no result to wait for, so the error code itself, empty until the failure
    // arrives, ends the pump.
    ASSERT_TRUE(pump([&] { return !loadError.code.empty(); }));
    EXPECT_EQ(loadError.code, err::kSessionExpired);
}

TEST_F(AccountTest, RecoversAPasswordThroughTheOutbox) {
    player("Dora");
    auto c = newClient();
    // Only the success callbacks count, so reaching 2 means the unknown address was answered just
    // like the known one.
    int answers = 0;
    c->recoverPassword(
        kGame, "nobody@example.org", [&] { ++answers; }, [](const ServiceError&) {});
    c->recoverPassword(
        kGame, "dora@example.org", [&] { ++answers; }, [](const ServiceError&) {});
    ASSERT_TRUE(pump([&] { return answers == 2; }));
    // Exactly one mail for two requests: the unknown address gets none.
    ASSERT_TRUE(pump([&] { return outboxMails(service_->outboxFolder()).size() == 1; }));
    const std::string mail = outboxMails(service_->outboxFolder()).front();
    EXPECT_NE(mail.find("To: Dora@example.org"), std::string::npos);
    std::smatch m;
    // The code in the mail is 64 hexadecimal digits; it is cut out here the way a user would copy
    // it.
    ASSERT_TRUE(std::regex_search(mail, m, std::regex("[0-9a-f]{64}")));
    const std::string code = m.str();

    bool changed = false;
    c->resetPassword(
        kGame, code, "newpass", [&] { changed = true; }, [](const ServiceError&) {});
    ASSERT_TRUE(pump([&] { return changed; }));
    // A code works once. The second use must fail, and the sign-ins below show that it did not set
    // "another" either.
    ServiceError reuse;
    c->resetPassword(
        kGame, code, "another", [] {}, [&](const ServiceError& e) { reuse = e; });
    ASSERT_TRUE(pump([&] { return !reuse.code.empty(); }));
    EXPECT_EQ(reuse.code, err::kInvalidToken);

    Outcome oldPass;
    Outcome newPass;
    // Both sign-ins are sent before either is answered, so each must reach its own callbacks.
    c->signIn(kGame, "Dora", "secret-Dora", oldPass.success(), oldPass.failure());
    c->signIn(kGame, "Dora", "newpass", newPass.success(), newPass.failure());
    ASSERT_TRUE(pump([&] { return oldPass.done && newPass.done; }));
    EXPECT_EQ(oldPass.error.code, err::kWrongCredentials);
    EXPECT_TRUE(newPass.ok);
}

// The plain fixture names no verifier, so even an arbitrary token is answered as unavailable and
// not as rejected.
TEST_F(AccountTest, SocialSignInNeedsAVerifier) {
    Outcome o;
    auto c = newClient();
    c->signInSocial(kGame, "some-token", o.success(), o.failure());
    ASSERT_TRUE(pump([&] { return o.done; }));
    EXPECT_EQ(o.error.code, err::kSocialUnavailable);
}

// The same service, with a script set as its verifier. The script reads the token from its
// standard input, exits with 1 unless it is good-token, and otherwise prints an id and a name.
class SocialVerifierTest : public ServiceFixture {
    void adjust(service::ServiceSettings& s) override {
        std::filesystem::create_directories(dir_);
        const auto script = dir_ / "verify.sh";
        // The unnamed stream closes at the end of the statement, so the script is complete on disk
        // before it can be run.
        std::ofstream(script)
            << "#!/bin/sh\nread t\n[ \"$t\" = good-token ] || exit 1\necho fb-42 Eve_Social\n";
        // A newly written file is not executable, so the permission has to be given explicitly.
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        s.socialVerifier = script.string();
    }
};

TEST_F(SocialVerifierTest, SignsInWithACheckedToken) {
    auto c = newClient();
    Outcome good;
    c->signInSocial(kGame, "good-token", good.success(), good.failure());
    ASSERT_TRUE(pump([&] { return good.done; }));
    ASSERT_TRUE(good.ok) << good.error.message;
    // The user id is the second word the script prints, the name, and not fb-42.
    EXPECT_EQ(c->userId(), "Eve_Social");
    Outcome bad;
    c->signInSocial(kGame, "forged", bad.success(), bad.failure());
    ASSERT_TRUE(pump([&] { return bad.done; }));
    EXPECT_EQ(bad.error.code, err::kSocialRejected);
}
