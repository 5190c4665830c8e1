#include "online/SignInScreen.h"

#include "base/AppContext.h"
#include "online/OnlineContext.h"
#include "online/OnlineState.h"

#include "platform/TextField.h"

namespace online {

SignInScreen::SignInScreen(OnlineContext& ctx, const std::string& name)
    : ScreenPage(ctx.app.host, name), ctx_(ctx) {}

void SignInScreen::placeControls() {
    auto& o = ctx_.state;
    for (auto* field : {o.UserNameField, o.UserEmailField, o.UserPasswordField})
        if (field)
            place(*field);
}

void SignInScreen::startScene() {
    ctx_.app.HideBanner();
    ctx_.MainMode = table::MainMode::Multi;
}

} // namespace online
