#include "online/SignInScreen.h"

#include "platform/TextField.h"
#include "shell/AdPacing.h"
#include "shell/GameRoot.h"

namespace online {

SignInScreen::SignInScreen(shell::GameRoot& root) : ScreenPage(root, shell::ScreenId::ScreenSignIn) {}

void SignInScreen::placeControls() {
    auto& o = root_.online;
    for (auto* field : {o.UserNameField, o.UserEmailField, o.UserPasswordField})
        if (field)
            place(*field);
}

void SignInScreen::startScene() {
    root_.adPacing().HideBanner();
    root_.table.MainMode = "Multi";
}

} // namespace online
