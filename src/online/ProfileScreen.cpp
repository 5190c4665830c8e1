#include "online/ProfileScreen.h"

#include "base/AppContext.h"
#include "online/OnlineContext.h"
#include "online/OnlineState.h"

#include "platform/Clip.h"

namespace online {

ProfileScreen::ProfileScreen(OnlineContext& ctx, const std::string& name)
    : ScreenPage(ctx.app.host, name), ctx_(ctx) {
    for (std::size_t n = 0; n < ChangeParts.size(); ++n)
        ChangeParts[n] = &own("Change_" + std::to_string(n), 560, 20 + 36.0 * static_cast<double>(n));
}

void ProfileScreen::startScene() {
    ctx_.app.HideBanner();
}

} // namespace online
