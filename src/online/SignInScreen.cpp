#include "online/SignInScreen.h"

#include "base/AppContext.h"
#include "online/OnlineContext.h"
#include "online/OnlineState.h"
#include "platform/Clip.h"
#include "platform/TextField.h"

namespace online {

SignInScreen::SignInScreen(OnlineContext& ctx, const std::string& name)
    : ScreenPage(ctx.app.host, name), BackFromSignIn(own("BackFromSignIn", 20, 424, true)), ctx_(ctx) {}

void SignInScreen::placeControls() {
    auto& o = ctx_.state;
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
    ctx_.app.HideBanner();
    ctx_.MainMode = table::MainMode::Multi;
}

void SignInScreen::BackHomeFromSignIn() {
    Detach();
    ctx_.MainMode = table::MainMode::Ready;
    ctx_.exits.ModeChoice();
}

} // namespace online
