#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "online/ScenePlayer.h"
#include "platform/net/ServiceClient.h"

namespace online {

class SignInScreen;

// The account flows of the sign-in screen: step 1's three faces, the registration, sign-in and recovery
// forms with their checks and sends, the social-network sign-in, logout, the common failure handler and
// the mascot's guidance through all of them. The service keeps a session token for the automatic
// sign-in; the password itself is never kept. Every answer and delayed step acts only in online mode
// and in the sign-in generation that armed it.
class SignInFlow {
  public:
    explicit SignInFlow(SignInScreen& screen);

    // The protected-storage key of the kept session token.
    static constexpr const char* kSessionTokenKey = "SessionToken";

    void NowWorkHere();
    void PlayerTryRegister();
    void PlayerTryRegisterNow();
    void PlayerTryLogin();
    void PlayerTryLoginNow();
    void PlayerTryFaceBookLogin();
    void PlayerRecoverPassword();
    void PlayerRecoverPasswordNow();
    void PlayerTryLogout();
    void BackToStep1();
    void TvrdjavaToLobby();
    void GoLobbyFromSignIn();
    void SignInAnyError(const platform::net::ServiceError& error);

    // The registration checks in order; the message of the first that fails.
    static std::optional<std::string>
    RegistrationProblem(const std::string& name, const std::string& password, const std::string& email);
    // The launch parameter's game id, when it has the build's form ("vorlik-" and 22 of a-z, 0-9).
    static bool GameIdWellFormed(const std::string& id);

  private:
    void signInAutomatically();
    void accountChoices();
    void signedInFace();
    void showChoices();
    // The answers of an account call made in generation gen: the failure path, and the success of a
    // sign-in by name (the account saved, then on to the record).
    platform::net::ServiceClient::ErrorFn failureIn(int gen);
    platform::net::ServiceClient::ClientFn signedInByNameIn(int gen);
    // After a successful account call.
    void ConnectToServer(platform::net::ServiceClient& client);
    // After a registration or a sign-in by name: name and e-mail stored, the session token kept.
    void saveAccount(platform::net::ServiceClient& client);
    void resetFields();
    void guide(double x, double y, const char* label);
    void say(const char* label);
    void formScene();
    // A scripted scene of the screen (see ScenePlayer).
    void play(std::vector<ScenePlayer::Step> steps, int loopTo, double loopAfter);
    void wireClearers();
    void wrong(const std::string& message, double x, double y);

    SignInScreen& screen_;
};

} // namespace online
