/*
 * Drives the sign-in screen of whole app copies against a service and checks what the player sees,
 * what the online state says and what is kept for the next start. The screen tests share one path:
 * make a named copy, enter the online part, fill in a form, wait for the message line, then
 * advance the time until the next face opens. Restarting a copy keeps its stored session, which is
 * how the automatic sign-in is reached. The table-driven tests check the rules behind the screen
 * without an app: completing a record, reading the minimum version, and parsing a game id or a
 * service address.
 */
#include "SignInApp.h"

#include "online/MessageBlink.h"
#include "online/OnlineState.h"
#include "online/PlayerRecord.h"
#include "online/ServiceAccess.h"
#include "online/SignInScreen.h"
#include "platform/net/Protocol.h"
#include "platform/net/ServiceClient.h"
#include "shell/ScreenSwitcher.h"

#include <nlohmann/json.hpp>

namespace err = platform::net::protocol::error;
using nlohmann::json;
using shell::ScreenId;

namespace {
// Messages are compared exactly, so the typographic apostrophe matters; a plain one would not
// match.
constexpr const char* kChoices = "Please sign in, it\u2019s easy and free!";
}

class AccountPaths : public SignInApps {};

TEST_F(AccountPaths, RegistrationReachesTheLobbyWithACompleteRecordAndKeepsOnlyAToken) {
    auto& a = newApp("register");
    enter(a);
    EXPECT_EQ(message(a), kChoices);
    for (const char* b :
         {"RegisterButton", "LoginButton", "RecoverButton", "FaceBookButton", "BackFromSignIn"})
        EXPECT_TRUE(shown(a, b)) << b;
    sendRegistration(a, "Marta", "pw-marta", "marta@example.org");
    EXPECT_EQ(message(a), "Registration...");
    // The cover lies over the screen while the answer is outstanding.
    EXPECT_TRUE(shown(a, "InformationMask"));
    // Both messages appear on the same line one after the other, so they are waited for in that
    // order.
    ASSERT_TRUE(waitMessage(a, "Connected to the server as: Marta")) << message(a);
    ASSERT_TRUE(waitMessage(a, "Logged as: Marta")) << message(a);
    auto& root = a.root();
    EXPECT_EQ(root.online.OwnStatus, online::OwnStatus::Logged);
    EXPECT_EQ(root.online.UserNameField->text(), "Marta");
    // The fortress plays its transition on top of the stage; 1500 ms later the lobby choice opens.
    EXPECT_TRUE(shown(a, "Tvrdjava"));
    EXPECT_GE(a.harness().frameOf("Tvrdjava"), 3);
    apps().advance(1500);
    EXPECT_TRUE(root.screens().isVisible(ScreenId::ScreenLobby));

    const auto& profile = root.account.PlayerObject.data["Profile"];
    // The size of a completed profile, the same 25 keys that CompleteProfile is checked for
    // further down.
    EXPECT_EQ(profile.size(), 25u);
    EXPECT_EQ(profile["UserId"], "Marta");
    EXPECT_EQ(profile["Rating"], 1000);
    EXPECT_EQ(profile["CurrentStatus"], 0);
    // Others may have registered before on the same service, so only the lower bound is checked.
    EXPECT_GE(profile["RegisterId"].get<int>(), 1);
    EXPECT_EQ(profile["Avatar12"], 1);
    // The name and the address are kept for the form, but in the password's place only the
    // placeholder is stored. The next start relies on the token instead.
    EXPECT_EQ(a.readData("SharedPlayerData"), json::array({"Marta", "marta@example.org", "Insert password"}));
    EXPECT_EQ(token(a).size(), 64u);
    EXPECT_FALSE(a.secrets().get(platform::ProtectedStorage::kSavedPasswordKey));
}

// The rules are first checked directly with a table and then once through the screen. Rows with
// several faults show the order: "1abc" with a bad password and a bad address reports the name,
// and "Abcd" with "abc" and "x" reports the password before the address.
TEST_F(AccountPaths, TheRegistrationChecksRunInOrderAndKeepTheFormOpen) {
    struct Case {
        const char* name;
        const char* password;
        const char* email;
        const char* message; // null: the checks pass
    };
    const char* wrongName = "Wrong name. Use: 'A-Za-z 0-9_' - 4 symbols min!";
    const Case cases[] = {
        {"null", "pass", "ab@cd.ef", wrongName},
        {"Insert name", "pass", "ab@cd.ef", wrongName},
        {"Server", "pass", "ab@cd.ef", wrongName},
        {"Message", "pass", "ab@cd.ef", wrongName},
        {"Abc", "pass", "ab@cd.ef", wrongName},
        {"1abc", "p", "x", "Your name starts with A-Z or a-z!"},
        {" abc", "pass", "ab@cd.ef", "Your name starts with A-Z or a-z!"},
        {"_abc", "pass", "ab@cd.ef", "Your name starts with A-Z or a-z!"},
        {"Abcd", "abc", "x", "Wrong password - 4 symbols min!"},
        // The e-mail rule: 2 before the last "@", 2 between it and the last ".", 2 after, 8 in all.
        {"Abcd", "pass", "a@cd.ef", "Wrong e-mail!"},
        {"Abcd", "pass", "ab@c.ef", "Wrong e-mail!"},
        {"Abcd", "pass", "ab@cd.e", "Wrong e-mail!"},
        {"Abcd", "pass", "abcd@efgh", "Wrong e-mail!"},
        {"Abcd", "pass", "ab.cd@efgh", "Wrong e-mail!"},
        {"Abcd", "pass", "ab@cd.ef", nullptr},
        {"server", "pass", "a@b@cd.ef", nullptr},
    };
    for (const auto& k : cases) {
        // No value means that all checks passed. value_or turns that into a readable mismatch when
        // a message was expected.
        const auto problem = online::SignInFlow::RegistrationProblem(k.name, k.password, k.email);
        if (k.message)
            EXPECT_EQ(problem.value_or("passes"), k.message) << k.name << " " << k.email;
        else
            EXPECT_FALSE(problem) << k.name << " " << k.email << ": " << *problem;
    }
    // On the screen: the message, the blink, "Wrong", and the form stays with its send button.
    auto& a = newApp("checks");
    enter(a);
    // The checks run in the app itself, so the message is there at once and nothing has to be
    // waited for.
    sendRegistration(a, "Server", "pass", "ab@cd.ef");
    EXPECT_EQ(message(a), wrongName);
    EXPECT_TRUE(a.root().online.IsBlinkingNow);
    EXPECT_EQ(played(a, "Wrong"), 1u);
    EXPECT_TRUE(shown(a, "RegisterNowButton"));
    // No cover, because a refused form sends no request.
    EXPECT_FALSE(shown(a, "InformationMask"));
}

TEST_F(AccountPaths, ADuplicateNameFailsWithoutShowingTheErrorAndOffersTheChoicesAgain) {
    auto& first = newApp("dup1");
    registered(first, "Petar");
    auto& second = newApp("dup2");
    enter(second);
    // Password and address differ from the first account's, so the name is the only clash.
    sendRegistration(second, "Petar", "other-pw", "petar2@example.org");
    ASSERT_TRUE(waitMessage(second, "Error! Try again...")) << message(second);
    EXPECT_EQ(second.root().online.OwnStatus, online::OwnStatus::LogOut);
    // The choices stay hidden while the error is shown and come back within the 3000 ms advanced
    // below.
    EXPECT_FALSE(shown(second, "RegisterButton"));
    apps().advance(3000);
    EXPECT_EQ(message(second), kChoices);
    for (const char* b :
         {"RegisterButton", "LoginButton", "RecoverButton", "FaceBookButton", "BackFromSignIn"})
        EXPECT_TRUE(shown(second, b)) << b;
    EXPECT_FALSE(shown(second, "LoginBackButtonStep1"));
    EXPECT_GE(played(second, "Try_again"), 1u);
    // The stored form still holds its placeholders, so a failed registration leaves neither the
    // name nor the address behind.
    EXPECT_EQ(second.readData("SharedPlayerData"),
              json::array({"Insert name", "Insert e-mail", "Insert password"}));
    EXPECT_TRUE(token(second).empty());
}

TEST_F(AccountPaths, SignInByNameWrongPasswordAndTheAutomaticSignInAfterARestart) {
    auto& a = newApp("signin");
    registered(a, "Jovana");
    auto& b = newApp("signin2");
    enter(b);
    sendLogin(b, "Jovana", "not-it");
    EXPECT_EQ(message(b), "Logging...");
    ASSERT_TRUE(waitMessage(b, "Error! Try again..."));
    // Lets the error message run out, so that the choices are back before the second attempt.
    apps().advance(3000);
    sendLogin(b, "Jovana", "pass-Jovana");
    ASSERT_TRUE(waitMessage(b, "Logged as: Jovana")) << message(b);
    EXPECT_EQ(token(b).size(), 64u);

    // A restarted copy signs in by itself with its kept session; nothing is typed.
    b.restart();
    b.advance(3200);
    // The password field holds only its placeholder, so the sign-in that follows cannot come from
    // a typed or saved password.
    EXPECT_EQ(b.root().online.UserPasswordField->text(), "Insert password");
    enter(b);
    EXPECT_EQ(message(b), "Moment...");
    ASSERT_TRUE(waitMessage(b, "Logged as: Jovana")) << message(b);
    EXPECT_EQ(b.root().online.OwnStatus, online::OwnStatus::Logged);
}

TEST_F(AccountPaths, LogoutEndsTheSessionAndTheNextStartOffersTheChoices) {
    auto& a = newApp("logout");
    registered(a, "Lazar");
    // Copied before the logout, which removes it from the app's storage; the probe below needs the
    // old value.
    const std::string old = token(a);
    apps().advance(1500);
    // Back on the sign-in screen the signed-in face offers Logout.
    enter(a);
    EXPECT_EQ(message(a), "You are logged as: Lazar");
    EXPECT_TRUE(shown(a, "LogoutButton"));
    EXPECT_EQ(a.harness().frameOf("Tvrdjava"), 2);
    ASSERT_TRUE(tap(a, "LogoutButton"));
    // The app is signed out as soon as the button is tapped, without waiting for the service.
    EXPECT_EQ(a.root().online.OwnStatus, online::OwnStatus::LogOut);
    EXPECT_EQ(played(a, "O_why"), 1u);
    EXPECT_TRUE(token(a).empty());
    apps().advance(3000);
    EXPECT_EQ(message(a), kChoices);

    // The service refuses the old session once the sign-out has reached it.
    auto probe = std::make_unique<platform::net::ServiceClient>(a.loop(), apps().service().clientSettings());
    std::string code;
    bool asking = false;
    // Asks again until the service reports the session as expired. An "ok" only means that the
    // sign-out has not arrived yet, so it leads to another try. The asking flag keeps a single
    // request under way at a time.
    const bool refused = apps().waitFor([&] {
        if (code == err::kSessionExpired)
            return true;
        if (!asking) {
            // Set before the call, so that a callback clearing the flag cannot be overwritten
            // afterwards.
            asking = true;
            probe->signInWithToken(
                harness::TestService::gameId(), old,
                [&](platform::net::ServiceClient&) {
                    code = "ok";
                    asking = false;
                },
                [&](const platform::net::ServiceError& e) {
                    code = e.code;
                    asking = false;
                });
        }
        return false;
    });
    EXPECT_TRUE(refused) << code;
    // The probe was built on the app's loop, so it is destroyed before the app restarts.
    probe.reset();

    a.restart();
    a.advance(3200);
    enter(a);
    EXPECT_EQ(message(a), kChoices);
    EXPECT_TRUE(shown(a, "RegisterButton"));
}

TEST_F(AccountPaths, AnExpiredSessionIsForgottenAndFails) {
    if (!apps().inProcess())
        GTEST_SKIP() << "needs the in-process service's clock";
    auto& a = newApp("expired");
    registered(a, "Milica");
    // Moves the service's clock on by 31 days, or 2,678,400 seconds, which is past the life of the
    // kept session.
    apps().service().advanceClock(31LL * 24 * 3600);
    a.restart();
    a.advance(3200);
    enter(a);
    ASSERT_TRUE(waitMessage(a, "Error! Try again...")) << message(a);
    // The refused token is dropped, so the choices come back instead of another automatic attempt.
    EXPECT_TRUE(token(a).empty());
    apps().advance(3000);
    EXPECT_EQ(message(a), kChoices);
}

// Raises the minimum version to 6, which the app under test does not meet.
class GatedService : public SignInApps {
    void adjust(service::ServiceSettings& s) override { s.minAppVersion = 6; }
};

TEST_F(GatedService, AnOlderAppStopsAtTheGateSignedOut) {
    if (!apps().inProcess())
        GTEST_SKIP() << "needs the in-process service's settings";
    auto& a = newApp("gate");
    enter(a);
    sendRegistration(a, "Goran", "pass-goran", "goran@example.org");
    ASSERT_TRUE(waitMessage(a, "Please upgrade your app!")) << message(a);
    apps().advance(500);
    // The account was registered, but the gate leaves the app signed out and without a player
    // record.
    EXPECT_EQ(a.root().online.OwnStatus, online::OwnStatus::LogOut);
    EXPECT_FALSE(a.root().account.HasPlayerObject);
    EXPECT_EQ(played(a, "Click_here_right"), 1u);
    EXPECT_TRUE(shown(a, "UpgradeVorlik"));
    EXPECT_TRUE(shown(a, "BackFromSignIn"));
    EXPECT_FALSE(shown(a, "RegisterButton"));
    ASSERT_TRUE(tap(a, "UpgradeVorlik"));
    // One tap opens exactly one page, the store page from the app's online context, and also takes
    // the Back button away.
    ASSERT_EQ(a.urls().opened.size(), 1u);
    EXPECT_EQ(a.urls().opened[0], a.root().onlineContext().storePage);
    EXPECT_FALSE(shown(a, "BackFromSignIn"));
}

TEST_F(AccountPaths, AnAnswerAfterBackChangesNothing) {
    auto& b = newApp("back");
    registered(b, "Vesna");
    b.restart();
    b.advance(3200);
    // The automatic sign-in is under way; Back stays above the waiting cover.
    enter(b);
    EXPECT_EQ(message(b), "Moment...");
    // Back is tapped while the request is still open, so its answer arrives when the player has
    // already left.
    ASSERT_TRUE(tap(b, "BackFromSignIn"));
    EXPECT_EQ(b.root().table.MainMode, table::MainMode::Ready);
    EXPECT_TRUE(b.root().screens().isVisible(ScreenId::Screen2Plus));
    // Covers the 1500 ms after which a sign-in would open the lobby. The condition below is never
    // true, so that call simply leaves 300 ms for a late answer to come in.
    apps().advance(1500);
    apps().waitFor([] { return false; }, 300);
    EXPECT_EQ(b.root().online.OwnStatus, online::OwnStatus::LogOut);
    EXPECT_FALSE(b.root().account.HasPlayerObject);
    EXPECT_TRUE(b.root().screens().isVisible(ScreenId::Screen2Plus));
    EXPECT_FALSE(b.root().screens().isVisible(ScreenId::ScreenLobby));
}

// The logo belongs to a run of the app, not to a visit: leaving and entering again does not bring
// it back, but a restart does.
TEST_F(AccountPaths, TheServiceLogoShowsOnTheFirstEntryOfARunOnly) {
    auto& a = newApp("logo");
    enter(a);
    EXPECT_TRUE(shown(a, "ServiceLogo"));
    apps().advance(online::SignInScreen::kLogoMs);
    EXPECT_FALSE(shown(a, "ServiceLogo"));
    ASSERT_TRUE(tap(a, "BackFromSignIn"));
    enter(a);
    EXPECT_FALSE(shown(a, "ServiceLogo"));
    a.restart();
    a.advance(3200);
    enter(a);
    EXPECT_TRUE(shown(a, "ServiceLogo"));
}

TEST_F(AccountPaths, TheMessageBlinkFadesOutInOutInOverFortyTicks) {
    auto& a = newApp("blink");
    enter(a);
    auto& line = *a.root().account.OnlyTextMessageField;
    // Let the entry's blink end, then trace a fresh one tick by tick.
    apps().advance(5000);
    ASSERT_FALSE(a.root().online.IsBlinkingNow);
    auto& blink = a.root().screens().pageAs<online::SignInScreen>(ScreenId::ScreenSignIn).blink();
    blink.BlinkMessage();
    blink.BlinkMessage(); // a second call while it runs changes nothing
    // The first tick has its own delay. It gives the first sample and the loop adds 39 more, which
    // makes 40.
    a.advance(online::MessageBlink::kFirstTickMs);
    std::vector<double> trace{line.alpha()};
    for (int t = 1; t < online::MessageBlink::kTicks; ++t) {
        a.advance(online::MessageBlink::kTickMs);
        trace.push_back(line.alpha());
    }
    ASSERT_EQ(trace.size(), 40u);
    for (int t = 1; t <= 40; ++t) {
        // Down to 0 at tick 10, up to 1 at 20, down at 30; tick 40 ends at 1.
        const int phase = (t - 1) / 10;
        // The phase picks the direction and within counts 1 to 10 inside it. Tick 7 is in phase 0
        // and gives 1.0 - 0.7 = 0.3; tick 13 is the third step of phase 1 and also gives 0.3, on
        // the way up.
        const int within = (t - 1) % 10 + 1;
        double expected = phase % 2 == 0 ? 1.0 - 0.1 * within : 0.1 * within;
        if (t == 40)
            expected = 1.0;
        // Steps of 0.1 have no exact binary form, so the values are compared with a small
        // tolerance.
        EXPECT_NEAR(trace[static_cast<std::size_t>(t - 1)], expected, 1e-6) << "tick " << t;
    }
    EXPECT_FALSE(a.root().online.IsBlinkingNow);

    // Leaving online mode ends a running blink with the line opaque.
    blink.BlinkMessage();
    // Four ticks into the blink the line is partly faded, at about 0.6.
    a.advance(online::MessageBlink::kFirstTickMs + 3 * online::MessageBlink::kTickMs);
    EXPECT_LT(line.alpha(), 1.0);
    ASSERT_TRUE(tap(a, "BackFromSignIn"));
    // One more tick would have faded the line further if the blink were still running.
    a.advance(online::MessageBlink::kTickMs);
    EXPECT_DOUBLE_EQ(line.alpha(), 1.0);
    EXPECT_FALSE(a.root().online.IsBlinkingNow);
}

// CompleteProfile gets "Ana" and the free number 17 and returns whether that number was used. A
// stored value of the right type stays, even when it is 0 or negative, while a value of the wrong
// type is treated as missing. So RegisterId 4 stays and 17 is not taken, but the text "7" is
// replaced by 17. CurrentStatus is the exception and goes back to 0 even from a stored 3.
TEST(PlayerRecordCompletion, FillsMissingKeysByTypeAndKeepsStoredZeros) {
    struct Case {
        const char* what;
        json record;
        bool taken;
        json expect; // keys checked after completion
    };
    const Case cases[] = {
        {"no profile", json::object(), true, {{"RegisterId", 17}, {"UserId", "Ana"}, {"Rating", 1000}}},
        {"profile not a map", {{"Profile", 3}}, true, {{"RegisterId", 17}, {"Flag", 1}}},
        {"zeros stay",
         {{"Profile", {{"Rating", 0}, {"Won", 0}, {"RegisterId", 4}, {"Avatar3", 0}}}},
         false,
         {{"Rating", 0}, {"Won", 0}, {"RegisterId", 4}, {"Avatar3", 0}}},
        {"wrong types are missing",
         {{"Profile", {{"Rating", "high"}, {"Avatar3", "x"}, {"RegisterId", "7"}, {"UserId", 5}}}},
         true,
         {{"Rating", 1000}, {"Avatar3", 1}, {"RegisterId", 17}, {"UserId", "Ana"}}},
        {"status always 0",
         {{"Profile", {{"CurrentStatus", 3}, {"RegisterId", 2}}}},
         false,
         {{"CurrentStatus", 0}}},
        {"negative rating stays",
         {{"Profile", {{"Rating", -40}, {"RegisterId", 2}}}},
         false,
         {{"Rating", -40}}},
    };
    for (const auto& k : cases) {
        // Completion changes the record in place, so each case works on a copy.
        json record = k.record;
        EXPECT_EQ(online::PlayerRecord::CompleteProfile(record, "Ana", 17, 5), k.taken) << k.what;
        const auto& p = record["Profile"];
        // The key count is the same whether the profile was absent, partly filled or not a map at
        // all.
        EXPECT_EQ(p.size(), 25u) << k.what;
        for (const auto& [key, value] : k.expect.items())
            EXPECT_EQ(p[key], value) << k.what << " " << key;
    }
}

// A number and a text holding a number both give the version. Other text, null and a missing key
// give no value, which differs from a minimum of 0.
TEST(PlayerRecordGate, TheMinimumVersionIsReadAsANumber) {
    struct Case {
        json counter;
        std::optional<double> expect;
    };
    const Case cases[] = {{{{"InstalledAppVersion", 6}}, 6.0},
                          {{{"InstalledAppVersion", "6"}}, 6.0},
                          {{{"InstalledAppVersion", "six"}}, std::nullopt},
                          {{{"InstalledAppVersion", nullptr}}, std::nullopt},
                          {json::object(), std::nullopt}};
    for (const auto& k : cases)
        EXPECT_EQ(online::PlayerRecord::MinimumVersion(k.counter), k.expect) << k.counter.dump();
}

// The accepted id is "vorlik-" followed by 22 lower-case letters or digits. The refused ones have
// nothing after the prefix, capitals, 21 or 23 characters, another prefix, or a slash among the
// 22.
TEST(LaunchGameId, OnlyTheBuildsFormIsTaken) {
    EXPECT_TRUE(online::SignInFlow::GameIdWellFormed("vorlik-k3q9zt0wq0a8x2mvb5n7lc"));
    for (const char* bad :
         {"", "vorlik-", "vorlik-K3Q9ZT0WQ0A8X2MVB5N7LC", "vorlik-k3q9zt0wq0a8x2mvb5n7l",
          "vorlik-k3q9zt0wq0a8x2mvb5n7lc0", "other-k3q9zt0wq0a8x2mvb5n7lc", "vorlik-k3q9zt0wq0a8x2mvb5n7/c"})
        EXPECT_FALSE(online::SignInFlow::GameIdWellFormed(bad)) << bad;
}

TEST(ServiceAddress, CommandLineAndEnvironment) {
    std::string error;
    // Both sources are given here, and the command line wins over the environment text.
    auto s = online::ServiceAccess::settingsFrom({"--service", "10.0.0.2:9000", "--service-tls"}, "1.2.3.4:5",
                                                 error);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->host, "10.0.0.2");
    EXPECT_EQ(s->port, 9000);
    EXPECT_TRUE(s->useTls);
    s = online::ServiceAccess::settingsFrom({}, "1.2.3.4:5", error);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->host, "1.2.3.4");
    // With neither source the settings fall back to the loopback host and port 7350.
    s = online::ServiceAccess::settingsFrom({}, nullptr, error);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->host, "127.0.0.1");
    EXPECT_EQ(s->port, 7350);
    // In turn: no port, no host, port 0, a port above 65535, a letter after the digits, and a
    // space in the host.
    for (const char* bad : {"nohost", ":7350", "h:0", "h:70000", "h:12x", "a b:1"})
        EXPECT_FALSE(online::ServiceAccess::settingsFrom({"--service", bad}, nullptr, error)) << bad;
    // An option without its value is refused instead of falling back to the default.
    EXPECT_FALSE(online::ServiceAccess::settingsFrom({"--service"}, nullptr, error));
}

TEST_F(AccountPaths, TheLobbyChoiceLeadsBackToTheSignedInFaceAndOut) {
    auto& a = newApp("lobbyways");
    registered(a, "Dejan");
    apps().advance(1500);
    auto& root = a.root();
    ASSERT_TRUE(root.screens().isVisible(ScreenId::ScreenLobby));
    // This flag follows the lobby choice page: it is set while the page is open and cleared once
    // the player leaves it.
    EXPECT_TRUE(root.online.IsOnLobbySelectPage);
    EXPECT_EQ(message(a), "Initialization...");
    // Sign out: the sign-in screen, still signed in, offers logout and the way back.
    ASSERT_TRUE(tap(a, "SignOut"));
    EXPECT_TRUE(root.screens().isVisible(ScreenId::ScreenSignIn));
    EXPECT_FALSE(root.online.IsOnLobbySelectPage);
    // Despite its name, the SignOut button only leads back to the sign-in screen. The session ends
    // with LogoutButton there.
    EXPECT_EQ(message(a), "You are logged as: Dejan");
    ASSERT_TRUE(tap(a, "GoLobbyButton"));
    apps().advance(1500);
    ASSERT_TRUE(root.screens().isVisible(ScreenId::ScreenLobby));
    // Back: out of the online part, still signed in.
    ASSERT_TRUE(tap(a, "BackFromLobby"));
    EXPECT_TRUE(root.screens().isVisible(ScreenId::Screen2Plus));
    EXPECT_EQ(root.table.MainMode, table::MainMode::Ready);
    // Leaving the online part this way keeps the player signed in and only clears the message
    // line.
    EXPECT_EQ(root.online.OwnStatus, online::OwnStatus::Logged);
    EXPECT_EQ(message(a), "");
}
