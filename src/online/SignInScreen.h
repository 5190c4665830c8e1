#pragma once

#include "base/ScreenPage.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {
class TextField;
}

namespace online {

struct OnlineContext;
class MessageBlink;
class PlayerRecord;
class SignInFlow;

// The sign-in screen, the door of the online part. Its entry switches the app into online mode, shows
// the service's logo once per run and runs step 1, which signs a kept session in by itself, offers the
// four account choices, or offers logout and the lobby to a player already signed in. The account flows
// and the player record are its children.
class SignInScreen : public base::ScreenPage {
  public:
    SignInScreen(OnlineContext& ctx, const std::string& name);
    ~SignInScreen() override;

    static constexpr int kGlideSteps = 30;
    static constexpr double kLogoMs = 2500;

    // The editor-made controls, back to front as the entry places them (the three fields live in the
    // online state, made at start-up).
    platform::Clip& OnlyTextNameField;
    platform::Clip& OnlyTextEmailField;
    platform::Clip& OnlyTextPasswordField;
    platform::Clip& FaceBookButton;
    platform::Clip& LoginButton;
    platform::Clip& LogoutButton;
    platform::Clip& RegisterButton;
    platform::Clip& RecoverNowButton;
    platform::Clip& RecoverButton;
    platform::Clip& RegisterNowButton;
    platform::Clip& LoginNowButton;
    platform::Clip& LoginBackButtonStep1;
    platform::Clip& GoLobbyButton;
    platform::Clip& InformationMask;
    platform::TextField& OnlyTextMessageField;
    platform::Clip& OnlyTextMessageMask;
    platform::Clip& UpgradeVorlik;
    platform::Clip& Tvrdjava;
    platform::Clip& BackFromSignIn;
    platform::Clip& ServiceLogo;

    // Hides every control but the message line and its mask, and rests the fortress (frame 1, hidden).
    void AllButtonsHide();
    // Step 1.
    void NowWorkHere();
    // Back: leaves online mode for the mode choice; the signed-in state, the client and the record stay.
    void BackHomeFromSignIn();

    // Attaches a tap handler through the screen, so its detach operation removes it.
    void wire(platform::DisplayObject& obj, const std::string& key, std::function<void()> handler) {
        attach(obj, key, std::move(handler));
    }
    // The message line's text, with or without a blink.
    void showMessage(const std::string& text, bool blink);

    // Online mode holds.
    bool online() const;
    // The sign-in generation now; an answer or delayed step acts only while live(its generation).
    int generation() const;
    bool live(int generation) const;

    OnlineContext& ctx() { return ctx_; }
    SignInFlow& flow() { return *flow_; }
    PlayerRecord& record() { return *record_; }
    MessageBlink& blink() { return *blink_; }

  protected:
    void placeControls() override;
    void startScene() override;

  private:
    void showLogo();

    OnlineContext& ctx_;
    std::unique_ptr<MessageBlink> blink_;
    std::unique_ptr<SignInFlow> flow_;
    std::unique_ptr<PlayerRecord> record_;
};

} // namespace online
