#include "online/SignInFlow.h"

#include "online/PlayerRecord.h"
#include "online/ServiceAccess.h"
#include "online/SignInScreen.h"
#include "platform/Clip.h"
#include "platform/ProtectedStorage.h"
#include "platform/TextField.h"
#include "platform/net/EmailRule.h"
#include "platform/net/Protocol.h"
#include "platform/net/ServiceClient.h"
#include "shell/GameRoot.h"
#include "shell/PlayerDataStore.h"
#include "shell/Scenes.h"

namespace online {

namespace err = platform::net::protocol::error;

namespace {

constexpr const char* kChoicesText = "Please sign in, it\u2019s easy and free!";
constexpr double kFailureMs = 3000;
constexpr double kLogoutMs = 3000;
constexpr double kRecoveredMs = 5000;

bool isLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// A refusal by the service (as opposed to a connection that failed): a kept secret it refuses is dead.
bool refusedByService(const platform::net::ServiceError& e) {
    return e.code != err::kConnectionLost && e.code != err::kTimeout && e.code != err::kRateLimited &&
           e.code != err::kInternal;
}

} // namespace

SignInFlow::SignInFlow(SignInScreen& screen) : screen_(screen) {}

std::optional<std::string> SignInFlow::RegistrationProblem(const std::string& name,
                                                           const std::string& password,
                                                           const std::string& email) {
    if (name == "null" || name == "Insert name" || name == "Server" || name == "Message" || name.size() < 4)
        return "Wrong name. Use: 'A-Za-z 0-9_' - 4 symbols min!";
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
    if (id.size() != kPrefix.size() + 22 || id.compare(0, kPrefix.size(), kPrefix) != 0)
        return false;
    for (std::size_t i = kPrefix.size(); i < id.size(); ++i) {
        const char c = id[i];
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

void SignInFlow::guide(double x, double y, const char* label) {
    screen_.root().WithPC([x, y, label](shell::Figure& f) {
        f.Move(x, y, SignInScreen::kGlideSteps);
        if (label)
            f.SpecialAnimation(label);
    });
}

void SignInFlow::say(const char* label) {
    screen_.root().WithPC([label](shell::Figure& f) { f.SpecialAnimation(label); });
}

void SignInFlow::wireClearers() {
    auto& o = screen_.root().online;
    struct Clearer {
        platform::TextField* field;
        const char* key;
    };
    for (const Clearer c :
         {Clearer{o.UserPasswordField, "ClearUserPasswordField"},
          Clearer{o.UserEmailField, "ClearUserEmailField"}, Clearer{o.UserNameField, "ClearUserNameField"}}) {
        if (!c.field)
            continue;
        // The first tap empties the field, and the clearer then lets go of it.
        screen_.wire(*c.field, c.key, [field = c.field, key = std::string(c.key)] {
            field->removeClick(key);
            field->setText("");
        });
    }
}

void SignInFlow::NowWorkHere() {
    auto& root = screen_.root();
    screen_.AllButtonsHide();
    wireClearers();
    screen_.wire(screen_.BackFromSignIn, "BackHomeFromSignIn", [this] { screen_.BackHomeFromSignIn(); });
    screen_.wire(screen_.RegisterButton, "PlayerTryRegister", [this] { PlayerTryRegister(); });
    screen_.wire(screen_.LoginButton, "PlayerTryLogin", [this] { PlayerTryLogin(); });
    screen_.wire(screen_.RecoverButton, "PlayerRecoverPassword", [this] { PlayerRecoverPassword(); });
    screen_.wire(screen_.FaceBookButton, "PlayerTryFaceBookLogin", [this] { PlayerTryFaceBookLogin(); });
    screen_.BackFromSignIn.setVisible(true);
    if (root.online.OwnStatus != "LogOut") {
        root.scenes().Begin();
        signedInFace();
        return;
    }
    const auto token = root.protectedStorage().get(kSessionTokenKey);
    const auto password = root.protectedStorage().get(platform::ProtectedStorage::kSavedPasswordKey);
    const bool named = root.online.UserNameField &&
                       root.online.UserNameField->text() != shell::PlayerDataStore::kNameDefault;
    if ((token && !token->empty()) || (named && password && !password->empty())) {
        root.scenes().Begin();
        signInAutomatically();
        return;
    }
    accountChoices();
}

void SignInFlow::accountChoices() {
    auto& root = screen_.root();
    showChoices();
    guide(125, 0, nullptr);
    auto pick = [&root](const char* a, const char* b) {
        return [&root, a, b] {
            const char* label = root.rt.random.next() > 0.5 ? a : b;
            root.WithPC([label](shell::Figure& f) { f.SpecialAnimation(label); });
        };
    };
    auto line = [&root](const char* label) {
        return [&root, label] { root.WithPC([label](shell::Figure& f) { f.SpecialAnimation(label); }); };
    };
    shell::ScriptedScene scene;
    scene.steps = {{2000, pick("Fallow_me", "Let_me_talk_more")},
                   {3000, line("It_is_so_easy")},
                   {4000, line("Click_here_down")},
                   {4000, pick("Ou_dear", "Come_on")}};
    scene.loopTo = 1;
    scene.loopAfter = 20000;
    root.scenes().Play(screen_.container(), std::move(scene));
    screen_.showMessage(kChoicesText, true);
}

void SignInFlow::showChoices() {
    for (auto* b :
         {&screen_.RegisterButton, &screen_.LoginButton, &screen_.RecoverButton, &screen_.FaceBookButton})
        b->setVisible(true);
}

void SignInFlow::signedInFace() {
    auto& root = screen_.root();
    const std::string name = root.online.UserNameField ? root.online.UserNameField->text() : std::string();
    screen_.showMessage("You are logged as: " + name, true);
    for (auto* b : {&screen_.LogoutButton, &screen_.GoLobbyButton}) {
        b->setVisible(true);
        screen_.container().addChild(*b);
    }
    screen_.Tvrdjava.gotoAndStop(2);
    screen_.Tvrdjava.setVisible(true);
    guide(350, 30, "Ok");
    screen_.wire(screen_.LogoutButton, "PlayerTryLogout", [this] { PlayerTryLogout(); });
    screen_.wire(screen_.GoLobbyButton, "GoLobbyFromSignIn", [this] { GoLobbyFromSignIn(); });
    screen_.wire(screen_.Tvrdjava, "TvrdjavaToLobby", [this] { TvrdjavaToLobby(); });
}

void SignInFlow::signInAutomatically() {
    auto& root = screen_.root();
    auto& secrets = root.protectedStorage();
    screen_.InformationMask.setVisible(true);
    screen_.showMessage("Moment...", true);
    guide(125, 30, "Wait");
    const int gen = screen_.generation();
    auto& client = root.serviceAccess().PlayerClient();
    const auto token = secrets.get(kSessionTokenKey);
    if (token && !token->empty()) {
        client.signInWithToken(
            root.online.GameID, *token,
            [this, gen](platform::net::ServiceClient& c) {
                if (!screen_.live(gen))
                    return;
                screen_.showMessage("Successfully!", true);
                say("Hello");
                if (auto* name = screen_.root().online.UserNameField)
                    name->setText(c.userId());
                ConnectToServer(c);
            },
            [this, gen](const platform::net::ServiceError& e) {
                // A dead session is forgotten whether or not the player is still here.
                if (e.code == err::kSessionExpired)
                    screen_.root().protectedStorage().clear(kSessionTokenKey);
                if (screen_.live(gen))
                    SignInAnyError(e);
            });
        return;
    }
    // A password an older version kept in the clear: it serves this one sign-in, then the token
    // takes its place.
    const auto password = secrets.get(platform::ProtectedStorage::kSavedPasswordKey).value_or("");
    client.signIn(
        root.online.GameID, root.online.UserNameField->text(), password,
        [this, gen](platform::net::ServiceClient& c) {
            if (!screen_.live(gen))
                return;
            screen_.showMessage("Successfully!", true);
            say("Hello");
            saveAccount(c);
            ConnectToServer(c);
        },
        [this, gen](const platform::net::ServiceError& e) {
            if (refusedByService(e))
                screen_.root().protectedStorage().clear(platform::ProtectedStorage::kSavedPasswordKey);
            if (screen_.live(gen))
                SignInAnyError(e);
        });
}

void SignInFlow::formScene() {
    auto& root = screen_.root();
    auto glideSay = [&root](double x, double y, const char* label) {
        return [&root, x, y, label] {
            root.WithPC([x, y, label](shell::Figure& f) {
                f.Move(x, y, SignInScreen::kGlideSteps);
                f.SpecialAnimation(label);
            });
        };
    };
    shell::ScriptedScene scene;
    scene.steps = {
        {4000, [&root] { root.WithPC([](shell::Figure& f) { f.SpecialAnimation("Write_your_name"); }); }},
        {3000, glideSay(400, 20, "You_are_smart")},
        {4000, glideSay(-80, 30, "Click_here_down")},
        {4000, glideSay(400, 50, "Come_on")}};
    root.scenes().Play(screen_.container(), std::move(scene));
}

void SignInFlow::PlayerTryRegister() {
    auto& o = screen_.root().online;
    screen_.AllButtonsHide();
    for (auto* c : {&screen_.OnlyTextNameField, &screen_.OnlyTextEmailField, &screen_.OnlyTextPasswordField})
        c->setVisible(true);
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

void SignInFlow::wrong(const std::string& message, double x, double y) {
    screen_.showMessage(message, true);
    guide(x, y, "Wrong");
}

void SignInFlow::PlayerTryRegisterNow() {
    if (!screen_.online())
        return;
    auto& root = screen_.root();
    auto& o = root.online;
    root.scenes().Begin();
    const std::string name = o.UserNameField->text();
    const std::string password = o.UserPasswordField->text();
    const std::string email = o.UserEmailField->text();
    if (const auto problem = RegistrationProblem(name, password, email))
        return wrong(*problem, 400, 50);
    screen_.RegisterNowButton.setVisible(false);
    screen_.InformationMask.setVisible(true);
    screen_.showMessage("Registration...", false);
    guide(400, 50, "Wait");
    const int gen = screen_.generation();
    root.serviceAccess().PlayerClient().registerUser(
        o.GameID, name, password, email,
        [this, gen](platform::net::ServiceClient& c) {
            if (!screen_.live(gen))
                return;
            screen_.showMessage("Successfully!", true);
            guide(400, 50, "You_are_the_best");
            saveAccount(c);
            ConnectToServer(c);
        },
        [this, gen](const platform::net::ServiceError& e) {
            if (screen_.live(gen))
                SignInAnyError(e);
        });
}

void SignInFlow::PlayerTryLogin() {
    auto& o = screen_.root().online;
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

void SignInFlow::PlayerTryLoginNow() {
    if (!screen_.online())
        return;
    auto& root = screen_.root();
    auto& o = root.online;
    screen_.InformationMask.setVisible(true);
    screen_.LoginNowButton.setVisible(false);
    screen_.showMessage("Logging...", true);
    root.scenes().Begin();
    guide(125, 30, "Wait");
    const int gen = screen_.generation();
    root.serviceAccess().PlayerClient().signIn(
        o.GameID, o.UserNameField->text(), o.UserPasswordField->text(),
        [this, gen](platform::net::ServiceClient& c) {
            if (!screen_.live(gen))
                return;
            screen_.showMessage("Successfully!", true);
            say("Hello");
            saveAccount(c);
            ConnectToServer(c);
        },
        [this, gen](const platform::net::ServiceError& e) {
            if (screen_.live(gen))
                SignInAnyError(e);
        });
}

void SignInFlow::PlayerTryFaceBookLogin() {
    auto& root = screen_.root();
    auto& o = root.online;
    screen_.AllButtonsHide();
    screen_.LoginBackButtonStep1.setVisible(true);
    screen_.wire(screen_.LoginBackButtonStep1, "BackToStep1", [this] { BackToStep1(); });
    screen_.showMessage("Facebook logging...", true);
    root.scenes().Begin();
    say("Wait");
    const auto& parameters = root.serviceAccess().launchParameters();
    if (const auto id = parameters.find("sitebox_gameid");
        id != parameters.end() && !id->second.empty() && GameIdWellFormed(id->second))
        o.GameID = id->second;
    const int gen = screen_.generation();
    const auto token = parameters.find("fb_access_token");
    if (token == parameters.end() || token->second.empty()) {
        // No token from the launch and no popup to ask for one: this road fails at once.
        root.Delay(0, [this, gen] {
            if (screen_.live(gen))
                SignInAnyError({err::kSocialUnavailable, "no social-network token"});
        });
        return;
    }
    root.serviceAccess().PlayerClient().signInSocial(
        o.GameID, token->second,
        [this, gen](platform::net::ServiceClient& c) {
            if (!screen_.live(gen))
                return;
            guide(400, 50, "Hello");
            if (auto* name = screen_.root().online.UserNameField)
                name->setText(c.userId());
            ConnectToServer(c);
        },
        [this, gen](const platform::net::ServiceError& e) {
            if (screen_.live(gen))
                SignInAnyError(e);
        });
}

void SignInFlow::PlayerRecoverPassword() {
    auto& o = screen_.root().online;
    screen_.AllButtonsHide();
    screen_.OnlyTextEmailField.setVisible(true);
    if (o.UserEmailField) {
        o.UserEmailField->setVisible(true);
        o.UserEmailField->setEditable(true);
    }
    screen_.showMessage("Please insert e-mail and click 'Recover now'", false);
    screen_.LoginBackButtonStep1.setVisible(true);
    screen_.RecoverNowButton.setVisible(true);
    screen_.root().scenes().Begin();
    guide(400, 30, "Mmm_ok");
    screen_.wire(screen_.RecoverNowButton, "PlayerRecoverPasswordNow",
                 [this] { PlayerRecoverPasswordNow(); });
    screen_.wire(screen_.LoginBackButtonStep1, "BackToStep1", [this] { BackToStep1(); });
}

void SignInFlow::PlayerRecoverPasswordNow() {
    if (!screen_.online())
        return;
    auto& root = screen_.root();
    const std::string email = root.online.UserEmailField->text();
    if (!platform::net::emailRuleHolds(email))
        return wrong("Wrong e-mail!", 400, 30);
    screen_.InformationMask.setVisible(true);
    screen_.RecoverNowButton.setVisible(false);
    screen_.showMessage("Moment", false);
    guide(400, 30, "Wait");
    const int gen = screen_.generation();
    root.serviceAccess().PlayerClient().recoverPassword(
        root.online.GameID, email,
        [this, gen] {
            if (!screen_.live(gen))
                return;
            screen_.showMessage(
                "Successfully! Open your e-mail, click the following link and change your password...", true);
            screen_.root().Delay(kRecoveredMs, [this, gen] {
                if (!screen_.live(gen))
                    return;
                resetFields();
                NowWorkHere();
            });
        },
        [this, gen](const platform::net::ServiceError& e) {
            if (screen_.live(gen))
                SignInAnyError(e);
        });
}

void SignInFlow::resetFields() {
    auto& o = screen_.root().online;
    if (o.UserNameField)
        o.UserNameField->setText("Insert name");
    if (o.UserEmailField)
        o.UserEmailField->setText("E-mail");
    if (o.UserPasswordField)
        o.UserPasswordField->setText("******");
}

void SignInFlow::PlayerTryLogout() {
    auto& root = screen_.root();
    screen_.AllButtonsHide();
    root.online.OwnStatus = "LogOut";
    screen_.InformationMask.setVisible(true);
    resetFields();
    root.scenes().Begin();
    guide(400, 30, "O_why");
    // Logging out ends the session on the service and forgets it here, so the next start asks again.
    root.protectedStorage().clear(kSessionTokenKey);
    root.protectedStorage().clear(platform::ProtectedStorage::kSavedPasswordKey);
    if (auto* client = root.serviceAccess().existingClient())
        client->signOut();
    const int gen = screen_.generation();
    root.Delay(kLogoutMs, [this, gen] {
        if (screen_.live(gen))
            NowWorkHere();
    });
}

void SignInFlow::BackToStep1() {
    NowWorkHere();
}

void SignInFlow::TvrdjavaToLobby() {
    auto& root = screen_.root();
    root.screens().RemoveListenersScreenSignIn();
    screen_.AllButtonsHide();
    root.scenes().Begin();
    screen_.record().GoToTvrdjava();
}

void SignInFlow::GoLobbyFromSignIn() {
    screen_.root().screens().RemoveListenersScreenSignIn();
    screen_.record().GoToTvrdjava();
}

void SignInFlow::SignInAnyError(const platform::net::ServiceError&) {
    if (!screen_.online())
        return;
    auto& root = screen_.root();
    screen_.AllButtonsHide();
    screen_.showMessage("Error! Try again...", true);
    root.scenes().Begin();
    guide(125, 0, "Sorry");
    const int gen = screen_.generation();
    root.Delay(kFailureMs, [this, gen] {
        if (!screen_.live(gen))
            return;
        showChoices();
        screen_.BackFromSignIn.setVisible(true);
        say("Try_again");
        screen_.showMessage(kChoicesText, true);
    });
}

void SignInFlow::ConnectToServer(platform::net::ServiceClient& client) {
    screen_.record().MainServerConnect(client);
}

void SignInFlow::saveAccount(platform::net::ServiceClient& client) {
    auto& root = screen_.root();
    auto& o = root.online;
    auto& secrets = root.protectedStorage();
    root.stores.SharedPlayerData->WriteAccount(o.UserNameField->text(), o.UserEmailField->text());
    secrets.set(kSessionTokenKey, client.sessionToken());
    secrets.clear(platform::ProtectedStorage::kSavedPasswordKey);
}

} // namespace online
