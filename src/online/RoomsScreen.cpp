#include "online/RoomsScreen.h"

#include "base/AppContext.h"
#include "online/OnlineContext.h"
#include "online/OnlineState.h"

namespace online {

RoomsScreen::RoomsScreen(OnlineContext& ctx, const std::string& name) : ScreenPage(ctx.app.host, name) {}

// No lobby connection exists until the online code opens one, so there is nothing to close yet.
void RoomsScreen::CloseLobbyConnectionNow() {}

void RoomsScreen::onDetach() {
    CloseLobbyConnectionNow();
}

} // namespace online
