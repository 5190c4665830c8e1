/*
 * Takes the player from the sign-in screen to the player record by registration, a sign-in by
 * name, a kept session token or a social-network token. NowWorkHere is the entry, and the back
 * button, logout and recovery return to it; it chooses a face from OwnStatus and the protected
 * storage. The forms wire their send buttons, whose handlers make an asynchronous call on the
 * shared client. Successful sign-ins end in ConnectToServer, and failures in SignInAnyError, which
 * brings the choices back after a pause. The text fields and GameID live in the shared online
 * state, not in this class.
 */
#include "online/SignInFlow.h"

#include "base/AppContext.h"
#include "base/PlayerDataStore.h"
#include "base/SceneSteps.h"
#include "base/Stores.h"
#include "mascot/QW_Zumbel.h"
#include "online/AccountState.h"
#include "online/OnlineContext.h"
#include "online/OnlineState.h"
#include "online/PlayerRecord.h"
#include "online/ServiceAccess.h"
#include "online/SignInScreen.h"
#include "platform/Clip.h"
#include "platform/ProtectedStorage.h"
#include "platform/Runtime.h"
#include "platform/TextField.h"
#include "platform/net/EmailRule.h"
#include "platform/net/Protocol.h"
#include "platform/net/ServiceClient.h"

namespace online {

namespace err = platform::net::protocol::error;

namespace {

constexpr const char* kChoicesText = "Please sign in, it\u2019s easy and free!";
// Pauses in milliseconds before the screen moves on: 3 s after a failure, 3 s after a logout, 5 s
// after a recovery.
constexpr double kFailureMs = 3000;
constexpr double kLogoutMs = 3000;
constexpr double kRecoveredMs = 5000;

// Compares plain ASCII ranges, so the result does not depend on the locale and accented letters do
// not count.
bool isLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// A refusal by the service (as opposed to a connection that failed): a kept secret it refuses is dead.
bool refusedByService(const platform::net::ServiceError& e) {
    // These four codes say nothing about the secret itself, so it stays for a later try; any other
    // code counts as a refusal.
    return e.code != err::kConnectionLost && e.code != err::kTimeout && e.code != err::kRateLimited &&
           e.code != err::kInternal;
}

} // namespace

SignInFlow::SignInFlow(SignInScreen& screen) : screen_(screen) {}

// Returns nothing when all checks pass. The order decides the message: "Ana" has 3 characters and
// fails the name check, while "1abc" is long enough and fails at its first letter.
std::optional<std::string> SignInFlow::RegistrationProblem(const std::string& name,
                                                           const std::string& password,
                                                           const std::string& email) {
    // The listed words have 4 characters or more, so the length test alone would let them through;
    // "Insert name" is the text resetFields puts in the field.
    if (name == "null" || name == "Insert name" || name == "Server" || name == "Message" || name.size() < 4)
        return "Wrong name. Use: 'A-Za-z 0-9_' - 4 symbols min!";
    // front() needs a non-empty name, which the length test above has ensured.
    if (!isLetter(name.front()))
        return "Your name starts with A-Z or a-z!";
    if (password.size() < 4)
        return "Wrong password - 4 symbols min!";
    if (!platform::net::emailRuleHolds(email))
        return "Wrong e-mail!";
    return std::nullopt;
}

bool SignInFlow::GameIdWellFormed(const std::string& id) {
    static constexpr std::string_view kPrefix = "vorlik-";
    // The prefix has 7 characters, so a matching id has exactly 29. With the length settled first,
    // the loop below covers exactly the 22 characters after the prefix.
    if (id.size() != kPrefix.size() + 22 || id.compare(0, kPrefix.size(), kPrefix) != 0)
        return false;
    for (std::size_t i = kPrefix.size(); i < id.size(); ++i) {
        const char c = id[i];
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

// Moves the figure and, when label is not null, has it make a remark on the way. The label is
// captured as a bare pointer, so callers pass string literals, which last as long as the program.
void SignInFlow::guide(double x, double y, const char* label) {
    screen_.ctx().app.WithPC([x, y, label](mascot::QW_Zumbel& f) {
        f.Move(x, y, SignInScreen::kGlideSteps);
        if (label)
            f.SpecialAnimation(label);
    });
}

void SignInFlow::say(const char* label) {
    screen_.ctx().app.WithPC([label](mascot::QW_Zumbel& f) { f.SpecialAnimation(label); });
}

// NowWorkHere runs this on each entry, so the clearers are armed again whenever the player returns
// to step 1.
void SignInFlow::wireClearers() {
    auto& o = screen_.ctx().state;
    struct Clearer {
        platform::TextField* field;
        const char* key;
    };
    for (const Clearer c :
         {Clearer{o.UserPasswordField, "ClearUserPasswordField"},
          Clearer{o.UserEmailField, "ClearUserEmailField"}, Clearer{o.UserNameField, "ClearUserNameField"}}) {
        // A field may not exist yet, and the others still get their clearers.
        if (!c.field)
            continue;
        // The first tap empties the field, and the clearer then lets go of it.
        screen_.wire(*c.field, c.key, [field = c.field, key = std::string(c.key)] {
            field->removeClick(key);
            field->setText("");
        });
    }
}

// Picks one of three faces: signed in, automatic sign-in, or the account choices. Everything is
// hidden first because the branches only show what they need and would otherwise leave parts of
// the previous form standing.
void SignInFlow::NowWorkHere() {
    auto& ctx = screen_.ctx();
    screen_.AllButtonsHide();
    wireClearers();
    screen_.wire(screen_.BackFromSignIn, "BackHomeFromSignIn", [this] { screen_.BackHomeFromSignIn(); });
    screen_.wire(screen_.RegisterButton, "PlayerTryRegister", [this] { PlayerTryRegister(); });
    screen_.wire(screen_.LoginButton, "PlayerTryLogin", [this] { PlayerTryLogin(); });
    screen_.wire(screen_.RecoverButton, "PlayerRecoverPassword", [this] { PlayerRecoverPassword(); });
    screen_.wire(screen_.FaceBookButton, "PlayerTryFaceBookLogin", [this] { PlayerTryFaceBookLogin(); });
    screen_.BackFromSignIn.setVisible(true);
    if (ctx.state.OwnStatus != OwnStatus::LogOut) {
        // signedInFace and signInAutomatically play no scene of their own, so the generation is
        // advanced here to stop remarks still waiting from an earlier one. accountChoices needs no
        // such call because its play() takes a fresh generation.
        ctx.scenes.Begin();
        signedInFace();
        return;
    }
    const auto token = ctx.app.protectedStorage.get(kSessionTokenKey);
    const auto password = ctx.app.protectedStorage.get(platform::ProtectedStorage::kSavedPasswordKey);
    // A saved password is of use only with a player's name beside it, so a missing field or the
    // default text rules it out. The null check also protects signInAutomatically, which reads the
    // field directly when it signs in by password.
    const bool named =
        ctx.state.UserNameField && ctx.state.UserNameField->text() != base::PlayerDataStore::kNameDefault;
    // A token is enough by itself, since the service returns the user id with it. With no token, a
    // saved password and the default name, the player gets the choices instead.
    if ((token && !token->empty()) || (named && password && !password->empty())) {
        ctx.scenes.Begin();
        signInAutomatically();
        return;
    }
    accountChoices();
}

// The remarks fall 2, 5, 9 and 13 s after the start. The second then returns at 33 s, followed by
// the others at 37 and 41 s, so the opening remark is heard once per scene.
void SignInFlow::accountChoices() {
    auto& ctx = screen_.ctx();
    showChoices();
    guide(125, 0, nullptr);
    // The draw happens when the step runs, not when the scene is built, so a repeated step can
    // pick the other remark next time round.
    auto pick = [&ctx](const char* a, const char* b) {
        return [&ctx, a, b] {
            const char* label = ctx.app.rt.random.next() > 0.5 ? a : b;
            ctx.app.WithPC([label](mascot::QW_Zumbel& f) { f.SpecialAnimation(label); });
        };
    };
    auto line = [&ctx](const char* label) {
        return
            [&ctx, label] { ctx.app.WithPC([label](mascot::QW_Zumbel& f) { f.SpecialAnimation(label); }); };
    };
    // After the fourth remark the scene starts over at the second, 20 s later, while the screen shows.
    play({{2000, pick("Fallow_me", "Let_me_talk_more")},
          {3000, line("It_is_so_easy")},
          {4000, line("Click_here_down")},
          {4000, pick("Ou_dear", "Come_on")}},
         1, 20000);
    screen_.showMessage(kChoicesText, true);
}

// Changes visibility alone; the handlers of these buttons come from NowWorkHere, which must have
// run before. SignInAnyError uses it too, to bring the choices back.
void SignInFlow::showChoices() {
    for (auto* b :
         {&screen_.RegisterButton, &screen_.LoginButton, &screen_.RecoverButton, &screen_.FaceBookButton})
        b->setVisible(true);
}

void SignInFlow::signedInFace() {
    auto& ctx = screen_.ctx();
    // Without a name field the message simply ends after the colon.
    const std::string name = ctx.state.UserNameField ? ctx.state.UserNameField->text() : std::string();
    screen_.showMessage("You are logged as: " + name, true);
    for (auto* b : {&screen_.LogoutButton, &screen_.GoLobbyButton}) {
        b->setVisible(true);
        screen_.container().addChild(*b);
    }
    screen_.Tvrdjava.gotoAndStop(2);
    screen_.Tvrdjava.setMouseEnabled(true);
    screen_.Tvrdjava.setVisible(true);
    guide(350, 30, "Ok");
    // These three are wired here rather than in NowWorkHere because they are offered only to a
    // signed-in player.
    screen_.wire(screen_.LogoutButton, "PlayerTryLogout", [this] { PlayerTryLogout(); });
    screen_.wire(screen_.GoLobbyButton, "GoLobbyFromSignIn", [this] { GoLobbyFromSignIn(); });
    screen_.wire(screen_.Tvrdjava, "TvrdjavaToLobby", [this] { TvrdjavaToLobby(); });
}

// Tries the session token first and falls back to a saved password only when there is no token.
// The caller has checked that one of the two can be used.
void SignInFlow::signInAutomatically() {
    auto& ctx = screen_.ctx();
    auto& secrets = ctx.app.protectedStorage;
    screen_.InformationMask.setVisible(true);
    screen_.showMessage("Moment...", true);
    guide(125, 30, "Wait");
    // Taken before the call so that the answer can be matched to this visit; an answer that
    // arrives for an earlier one changes nothing on the screen.
    const int gen = screen_.generation();
    auto& client = ctx.service.PlayerClient();
    const auto token = secrets.get(kSessionTokenKey);
    if (token && !token->empty()) {
        client.signInWithToken(
            ctx.state.GameID, *token,
            [this, gen](platform::net::ServiceClient& c) {
                if (!screen_.live(gen))
                    return;
                screen_.showMessage("Successfully!", true);
                say("Hello");
                // The field may still show the default text, as a token sign-in asks for no name,
                // so it is filled from the service's answer. The account is not saved again on
                // this path, and the kept token stays as it is.
                if (auto* name = screen_.ctx().state.UserNameField)
                    name->setText(c.userId());
                ConnectToServer(c);
            },
            [this, gen](const platform::net::ServiceError& e) {
                // A dead session is forgotten whether or not the player is still here.
                if (e.code == err::kSessionExpired)
                    screen_.ctx().app.protectedStorage.clear(kSessionTokenKey);
                if (screen_.live(gen))
                    SignInAnyError(e);
            });
        return;
    }
    // A password an older version kept in the clear: it serves this one sign-in, then the token
    // takes its place.
    const auto password = secrets.get(platform::ProtectedStorage::kSavedPasswordKey).value_or("");
    // Success goes through saveAccount, which stores a session token and drops the password, so a
    // later visit takes the token branch above.
    client.signIn(ctx.state.GameID, ctx.state.UserNameField->text(), password, signedInByNameIn(gen),
                  [this, gen](const platform::net::ServiceError& e) {
                      // The password is judged before the live check, so one that was refused is
                      // forgotten even when the player has left the screen. After a timeout it
                      // stays and can be tried again.
                      if (refusedByService(e))
                          screen_.ctx().app.protectedStorage.clear(
                              platform::ProtectedStorage::kSavedPasswordKey);
                      if (screen_.live(gen))
                          SignInAnyError(e);
                  });
}

void SignInFlow::play(std::vector<ScenePlayer::Step> steps, int loopTo, double loopAfter) {
    // The player can be a temporary because the scheduled steps refer to the scenes and the
    // container, not to it.
    ScenePlayer(screen_.ctx().scenes, screen_.container()).play(std::move(steps), loopTo, loopAfter);
}

// Shared by the registration and login forms. The remarks come 4, 7, 11 and 15 s after the form
// opens and do not repeat. Starting it also ends the scene of the account choices, so those two
// forms need no Begin of their own.
void SignInFlow::formScene() {
    auto& ctx = screen_.ctx();
    auto glideSay = [&ctx](double x, double y, const char* label) {
        return [&ctx, x, y, label] {
            ctx.app.WithPC([x, y, label](mascot::QW_Zumbel& f) {
                f.Move(x, y, SignInScreen::kGlideSteps);
                f.SpecialAnimation(label);
            });
        };
    };
    play({{4000,
           [&ctx] { ctx.app.WithPC([](mascot::QW_Zumbel& f) { f.SpecialAnimation("Write_your_name"); }); }},
          {3000, glideSay(400, 20, "You_are_smart")},
          {4000, glideSay(-80, 30, "Click_here_down")},
          {4000, glideSay(400, 50, "Come_on")}},
         -1, 0);
}

// Shows the form and wires its two buttons; nothing is checked or sent until PlayerTryRegisterNow.
void SignInFlow::PlayerTryRegister() {
    auto& o = screen_.ctx().state;
    screen_.AllButtonsHide();
    for (auto* c : {&screen_.OnlyTextNameField, &screen_.OnlyTextEmailField, &screen_.OnlyTextPasswordField})
        c->setVisible(true);
    // The input fields belong to the shared state and may be missing, unlike the captions, which
    // are members of the screen.
    for (auto* f : {o.UserNameField, o.UserEmailField, o.UserPasswordField})
        if (f) {
            f->setVisible(true);
            f->setEditable(true);
        }
    screen_.RegisterNowButton.setVisible(true);
    screen_.LoginBackButtonStep1.setVisible(true);
    screen_.showMessage("Please insert all data and click 'Register now'", false);
    guide(400, -10, "Molvex");
    formScene();
    screen_.wire(screen_.RegisterNowButton, "PlayerTryRegisterNow", [this] { PlayerTryRegisterNow(); });
    screen_.wire(screen_.LoginBackButtonStep1, "BackToStep1", [this] { BackToStep1(); });
}

// Leaves the form and its send button in place, so the player can correct the entry and tap again.
void SignInFlow::wrong(const std::string& message, double x, double y) {
    screen_.showMessage(message, true);
    guide(x, y, "Wrong");
}

// Checks the entries locally and contacts the service only if they pass. The three input fields
// must exist by now, as they are read directly.
void SignInFlow::PlayerTryRegisterNow() {
    if (!screen_.online())
        return;
    auto& ctx = screen_.ctx();
    auto& o = ctx.state;
    // Comes before the checks, so the form's remarks stop even when an entry is wrong and cannot
    // talk over the "Wrong" remark.
    ctx.scenes.Begin();
    const std::string name = o.UserNameField->text();
    const std::string password = o.UserPasswordField->text();
    const std::string email = o.UserEmailField->text();
    if (const auto problem = RegistrationProblem(name, password, email))
        return wrong(*problem, 400, 50);
    // Hidden only after the checks have passed: a second tap cannot send the registration twice,
    // while a rejected entry keeps its button.
    screen_.RegisterNowButton.setVisible(false);
    screen_.InformationMask.setVisible(true);
    screen_.showMessage("Registration...", false);
    guide(400, 50, "Wait");
    const int gen = screen_.generation();
    ctx.service.PlayerClient().registerUser(
        o.GameID, name, password, email,
        [this, gen](platform::net::ServiceClient& c) {
            if (!screen_.live(gen))
                return;
            screen_.showMessage("Successfully!", true);
            guide(400, 50, "You_are_the_best");
            // Saved before moving on, while the fields still hold the name and e-mail that were
            // registered.
            saveAccount(c);
            ConnectToServer(c);
        },
        failureIn(gen));
}

// The same pattern as the registration form without the e-mail; the sending is left to
// PlayerTryLoginNow.
void SignInFlow::PlayerTryLogin() {
    auto& o = screen_.ctx().state;
    screen_.AllButtonsHide();
    screen_.LoginNowButton.setVisible(true);
    screen_.OnlyTextNameField.setVisible(true);
    screen_.OnlyTextPasswordField.setVisible(true);
    for (auto* f : {o.UserNameField, o.UserPasswordField})
        if (f) {
            f->setVisible(true);
            f->setEditable(true);
        }
    screen_.LoginBackButtonStep1.setVisible(true);
    screen_.showMessage("Insert user name and password and click 'Login now'", false);
    guide(400, -10, "Ok");
    formScene();
    screen_.wire(screen_.LoginNowButton, "PlayerTryLoginNow", [this] { PlayerTryLoginNow(); });
    screen_.wire(screen_.LoginBackButtonStep1, "BackToStep1", [this] { BackToStep1(); });
}

// Unlike registration, the name and password are sent as typed, without local checks, and the
// service decides.
void SignInFlow::PlayerTryLoginNow() {
    if (!screen_.online())
        return;
    auto& ctx = screen_.ctx();
    auto& o = ctx.state;
    screen_.InformationMask.setVisible(true);
    // Keeps a second tap from sending another sign-in while this one is pending.
    screen_.LoginNowButton.setVisible(false);
    screen_.showMessage("Logging...", true);
    ctx.scenes.Begin();
    guide(125, 30, "Wait");
    const int gen = screen_.generation();
    ctx.service.PlayerClient().signIn(o.GameID, o.UserNameField->text(), o.UserPasswordField->text(),
                                      signedInByNameIn(gen), failureIn(gen));
}

// Has no form to fill in: the tap goes straight to the sign-in, with the token taken from the
// launch parameters.
void SignInFlow::PlayerTryFaceBookLogin() {
    auto& ctx = screen_.ctx();
    auto& o = ctx.state;
    screen_.AllButtonsHide();
    screen_.LoginBackButtonStep1.setVisible(true);
    screen_.wire(screen_.LoginBackButtonStep1, "BackToStep1", [this] { BackToStep1(); });
    screen_.showMessage("Facebook logging...", true);
    ctx.scenes.Begin();
    say("Wait");
    const auto& parameters = ctx.service.launchParameters();
    // A missing or malformed id leaves GameID as it was, so the sign-in continues with the
    // previous one.
    if (const auto id = parameters.find("sitebox_gameid");
        id != parameters.end() && !id->second.empty() && GameIdWellFormed(id->second))
        o.GameID = id->second;
    const int gen = screen_.generation();
    const auto token = parameters.find("fb_access_token");
    // The failure goes through a zero delay, so it reaches SignInAnyError as a later step with the
    // same live check as a service answer.
    if (token == parameters.end() || token->second.empty()) {
        // No token from the launch and no popup to ask for one: this road fails at once.
        ctx.app.Delay(0, [this, gen] {
            if (screen_.live(gen))
                SignInAnyError({err::kSocialUnavailable, "no social-network token"});
        });
        return;
    }
    ctx.service.PlayerClient().signInSocial(
        o.GameID, token->second,
        [this, gen](platform::net::ServiceClient& c) {
            if (!screen_.live(gen))
                return;
            // saveAccount is not called on this road, so the handler leaves the kept session token
            // and the stored name and e-mail untouched.
            guide(400, 50, "Hello");
            if (auto* name = screen_.ctx().state.UserNameField)
                name->setText(c.userId());
            ConnectToServer(c);
        },
        failureIn(gen));
}

void SignInFlow::PlayerRecoverPassword() {
    auto& o = screen_.ctx().state;
    screen_.AllButtonsHide();
    screen_.OnlyTextEmailField.setVisible(true);
    if (o.UserEmailField) {
        o.UserEmailField->setVisible(true);
        o.UserEmailField->setEditable(true);
    }
    screen_.showMessage("Please insert e-mail and click 'Recover now'", false);
    screen_.LoginBackButtonStep1.setVisible(true);
    screen_.RecoverNowButton.setVisible(true);
    // This form plays no scene, so the remarks of the account choices have to be stopped
    // explicitly.
    screen_.ctx().scenes.Begin();
    guide(400, 30, "Mmm_ok");
    screen_.wire(screen_.RecoverNowButton, "PlayerRecoverPasswordNow",
                 [this] { PlayerRecoverPasswordNow(); });
    screen_.wire(screen_.LoginBackButtonStep1, "BackToStep1", [this] { BackToStep1(); });
}

// Checks the e-mail with the same rule as registration, then asks for the recovery. Success signs
// nobody in: the message stands for 5 s and the player returns to step 1.
void SignInFlow::PlayerRecoverPasswordNow() {
    if (!screen_.online())
        return;
    auto& ctx = screen_.ctx();
    const std::string email = ctx.state.UserEmailField->text();
    if (!platform::net::emailRuleHolds(email))
        return wrong("Wrong e-mail!", 400, 30);
    screen_.InformationMask.setVisible(true);
    screen_.RecoverNowButton.setVisible(false);
    screen_.showMessage("Moment", false);
    guide(400, 30, "Wait");
    const int gen = screen_.generation();
    ctx.service.PlayerClient().recoverPassword(
        ctx.state.GameID, email,
        [this, gen] {
            if (!screen_.live(gen))
                return;
            screen_.showMessage(
                "Successfully! Open your e-mail, click the following link and change your password...", true);
            screen_.ctx().app.Delay(kRecoveredMs, [this, gen] {
                // Checked a second time because the player may leave during the 5 s after the
                // answer.
                if (!screen_.live(gen))
                    return;
                // Must come before NowWorkHere, which reads the name field when it chooses a face.
                resetFields();
                NowWorkHere();
            });
        },
        failureIn(gen));
}

// Puts the prompt texts back. The first of them is also a name that RegistrationProblem rejects,
// so an untouched field cannot be registered.
void SignInFlow::resetFields() {
    auto& o = screen_.ctx().state;
    if (o.UserNameField)
        o.UserNameField->setText("Insert name");
    if (o.UserEmailField)
        o.UserEmailField->setText("E-mail");
    if (o.UserPasswordField)
        o.UserPasswordField->setText("******");
}

// The local state is cleared at once, without waiting for the service, and step 1 returns after 3
// s.
void SignInFlow::PlayerTryLogout() {
    auto& ctx = screen_.ctx();
    screen_.AllButtonsHide();
    // NowWorkHere would show the signed-in face again if this status were still set when the delay
    // ends.
    ctx.state.OwnStatus = OwnStatus::LogOut;
    screen_.InformationMask.setVisible(true);
    resetFields();
    ctx.scenes.Begin();
    guide(400, 30, "O_why");
    // Logging out ends the session on the service and forgets it here, so the next start asks again.
    ctx.app.protectedStorage.clear(kSessionTokenKey);
    // Both secrets have to go, since either could start an automatic sign-in when NowWorkHere runs
    // again.
    ctx.app.protectedStorage.clear(platform::ProtectedStorage::kSavedPasswordKey);
    // existingClient avoids creating a client merely to sign it out.
    if (auto* client = ctx.service.existingClient())
        client->signOut();
    const int gen = screen_.generation();
    ctx.app.Delay(kLogoutMs, [this, gen] {
        if (screen_.live(gen))
            NowWorkHere();
    });
}

void SignInFlow::BackToStep1() {
    NowWorkHere();
}

void SignInFlow::TvrdjavaToLobby() {
    auto& ctx = screen_.ctx();
    screen_.Detach();
    screen_.AllButtonsHide();
    // Drops the scene steps still waiting, so no remark from this screen follows the player to the
    // next one.
    ctx.scenes.Begin();
    screen_.record().GoToTvrdjava();
}

void SignInFlow::GoLobbyFromSignIn() {
    screen_.Detach();
    screen_.record().GoToTvrdjava();
}

// The error's code is not looked at, so all failures give the same message. The buttons stay
// hidden for 3 s, then the choices and the back button return.
void SignInFlow::SignInAnyError(const platform::net::ServiceError&) {
    if (!screen_.online())
        return;
    auto& ctx = screen_.ctx();
    screen_.AllButtonsHide();
    screen_.showMessage("Error! Try again...", true);
    ctx.scenes.Begin();
    guide(125, 0, "Sorry");
    const int gen = screen_.generation();
    ctx.app.Delay(kFailureMs, [this, gen] {
        if (!screen_.live(gen))
            return;
        // The choices are shown directly instead of through NowWorkHere. After a lost connection
        // the token is still kept, and NowWorkHere would at once start another automatic sign-in.
        showChoices();
        screen_.BackFromSignIn.setVisible(true);
        say("Try_again");
        screen_.showMessage(kChoicesText, true);
    });
}

// gen is captured by value when the call is made, so the handler keeps comparing against the visit
// that sent it.
platform::net::ServiceClient::ErrorFn SignInFlow::failureIn(int gen) {
    return [this, gen](const platform::net::ServiceError& e) {
        if (screen_.live(gen))
            SignInAnyError(e);
    };
}

// Serves both the typed login and the automatic sign-in with a saved password. The account is
// saved before the client is handed on.
platform::net::ServiceClient::ClientFn SignInFlow::signedInByNameIn(int gen) {
    return [this, gen](platform::net::ServiceClient& c) {
        if (!screen_.live(gen))
            return;
        screen_.showMessage("Successfully!", true);
        say("Hello");
        saveAccount(c);
        ConnectToServer(c);
    };
}

// The four success paths meet here: token, registration, social network and sign-in by name.
void SignInFlow::ConnectToServer(platform::net::ServiceClient& client) {
    screen_.record().MainServerConnect(client);
}

// Needs the name and e-mail fields to exist and a client that has just signed in, since the token
// is read from it.
void SignInFlow::saveAccount(platform::net::ServiceClient& client) {
    auto& ctx = screen_.ctx();
    auto& o = ctx.state;
    auto& secrets = ctx.app.protectedStorage;
    ctx.app.stores.SharedPlayerData->WriteAccount(o.UserNameField->text(), o.UserEmailField->text());
    secrets.set(kSessionTokenKey, client.sessionToken());
    // The stored token now does the password's work, so a password still in storage is removed.
    secrets.clear(platform::ProtectedStorage::kSavedPasswordKey);
}

} // namespace online
