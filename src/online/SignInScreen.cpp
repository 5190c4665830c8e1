#include "online/SignInScreen.h"

#include "platform/Clip.h"
#include "platform/TextField.h"
#include "shell/AdPacing.h"
#include "shell/GameRoot.h"

namespace online {

SignInScreen::SignInScreen(shell::GameRoot& root)
    : ScreenPage(root, shell::ScreenId::ScreenSignIn), BackFromSignIn(own("BackFromSignIn", 20, 424, true)) {}

void SignInScreen::placeControls() {
    auto& o = root_.online;
    for (auto* field : {o.UserNameField, o.UserEmailField, o.UserPasswordField})
        if (field)
            place(*field);
    // Back lies above every other control of the screen.
    place(BackFromSignIn);
    BackFromSignIn.setVisible(true);
}

void SignInScreen::attachHandlers() {
    attach(BackFromSignIn, "BackHomeFromSignIn", [this] { BackHomeFromSignIn(); });
}

void SignInScreen::startScene() {
    root_.adPacing().HideBanner();
    root_.table.MainMode = "Multi";
}

void SignInScreen::BackHomeFromSignIn() {
    Detach();
    root_.table.MainMode = "Ready";
    root_.screens().GoToScreen2Plus();
}

} // namespace online
