#include "online/SignInScreen.h"

#include "online/MessageBlink.h"
#include "online/PlayerRecord.h"
#include "online/SignInFlow.h"
#include "online/TekstField.h"
#include "platform/Clip.h"
#include "platform/TextField.h"
#include "shell/AdPacing.h"
#include "shell/GameRoot.h"
#include "shell/Scenes.h"

namespace online {

namespace {
platform::TextField& messageLine(shell::GameRoot& root, platform::Container& screen) {
    auto& line = screen.emplace<platform::TextField>();
    line.setName("OnlyTextMessageField");
    TekstField(line, 40, 74, 720, 40, 0xFFFFFF, std::string(), false, platform::TextAlign::Center);
    line.setMouseEnabled(false);
    root.account.OnlyTextMessageField = &line;
    return line;
}
} // namespace

SignInScreen::SignInScreen(shell::GameRoot& root)
    : ScreenPage(root, shell::ScreenId::ScreenSignIn),
      OnlyTextNameField(own("OnlyTextNameField", 110, 140, true)),
      OnlyTextEmailField(own("OnlyTextEmailField", 110, 200, true)),
      OnlyTextPasswordField(own("OnlyTextPasswordField", 110, 260, true)),
      FaceBookButton(own("FaceBookButton", 530, 250, true)), LoginButton(own("LoginButton", 530, 170, true)),
      LogoutButton(own("LogoutButton", 290, 300, true)),
      RegisterButton(own("RegisterButton", 290, 170, true)),
      RecoverNowButton(own("RecoverNowButton", 390, 330, true)),
      RecoverButton(own("RecoverButton", 290, 250, true)),
      RegisterNowButton(own("RegisterNowButton", 390, 330, true)),
      LoginNowButton(own("LoginNowButton", 390, 330, true)),
      LoginBackButtonStep1(own("LoginBackButtonStep1", 220, 332, true)),
      GoLobbyButton(own("GoLobbyButton", 290, 220, true)), InformationMask(own("InformationMask", 0, 0)),
      OnlyTextMessageField(messageLine(root, container())),
      OnlyTextMessageMask(own("OnlyTextMessageMask", 0, 0)),
      UpgradeVorlik(own("UpgradeVorlik", 280, 250, true)), Tvrdjava(own("Tvrdjava", 0, 0)),
      BackFromSignIn(own("BackFromSignIn", 20, 420, true)), ServiceLogo(root.makeClip("ServiceLogo")),
      blink_(std::make_unique<MessageBlink>(root)), flow_(std::make_unique<SignInFlow>(*this)),
      record_(std::make_unique<PlayerRecord>(*this)) {
    ServiceLogo.setVisible(false);
    ServiceLogo.setMouseEnabled(false);
    OnlyTextMessageMask.setMouseEnabled(false);
    Tvrdjava.gotoAndStop(1);
    Tvrdjava.setVisible(false);
}

SignInScreen::~SignInScreen() = default;

bool SignInScreen::online() const {
    return root_.table.MainMode == "Multi";
}

int SignInScreen::generation() const {
    return root_.account.SignInGeneration;
}

bool SignInScreen::live(int gen) const {
    return online() && gen == root_.account.SignInGeneration;
}

void SignInScreen::showMessage(const std::string& text, bool withBlink) {
    OnlyTextMessageField.setText(text);
    if (withBlink)
        blink_->BlinkMessage();
}

void SignInScreen::placeControls() {
    auto& o = root_.online;
    // Back to front; the waiting cover lies over the fields and the account buttons, under the message
    // line, the upgrade button, the fortress and Back.
    platform::DisplayObject* order[] = {
        &OnlyTextNameField, &OnlyTextEmailField,   &OnlyTextPasswordField, o.UserNameField,
        o.UserEmailField,   o.UserPasswordField,   &FaceBookButton,        &LoginButton,
        &LogoutButton,      &RegisterButton,       &RecoverNowButton,      &RecoverButton,
        &RegisterNowButton, &LoginNowButton,       &LoginBackButtonStep1,  &GoLobbyButton,
        &InformationMask,   &OnlyTextMessageField, &OnlyTextMessageMask,   &UpgradeVorlik,
        &Tvrdjava,          &BackFromSignIn};
    for (auto* control : order)
        if (control)
            place(*control);
}

void SignInScreen::AllButtonsHide() {
    auto& o = root_.online;
    platform::DisplayObject* hidden[] = {
        &OnlyTextNameField,     o.UserNameField,       &OnlyTextEmailField, o.UserEmailField,
        &OnlyTextPasswordField, o.UserPasswordField,   &InformationMask,    &LoginButton,
        &LoginNowButton,        &FaceBookButton,       &RegisterButton,     &RegisterNowButton,
        &RecoverButton,         &RecoverNowButton,     &GoLobbyButton,      &LogoutButton,
        &BackFromSignIn,        &LoginBackButtonStep1, &UpgradeVorlik};
    for (auto* control : hidden)
        if (control)
            control->setVisible(false);
    Tvrdjava.gotoAndStop(1);
    Tvrdjava.setVisible(false);
}

void SignInScreen::startScene() {
    root_.table.MainMode = "Multi";
    ++root_.account.SignInGeneration;
    root_.adPacing().HideBanner();
    AllButtonsHide();
    if (!root_.online.IsImportedPlugin) {
        root_.online.IsImportedPlugin = true;
        showLogo();
    }
    NowWorkHere();
}

void SignInScreen::showLogo() {
    root_.putOnTop(ServiceLogo);
    ServiceLogo.setPosition(400, 240);
    ServiceLogo.setVisible(true);
    root_.Delay(kLogoMs, [this] { ServiceLogo.setVisible(false); });
}

void SignInScreen::NowWorkHere() {
    flow_->NowWorkHere();
}

void SignInScreen::BackHomeFromSignIn() {
    root_.screens().RemoveListenersScreenSignIn();
    ++root_.account.SignInGeneration;
    root_.table.MainMode = "Ready";
    root_.screens().GoToScreen2Plus();
}

} // namespace online
