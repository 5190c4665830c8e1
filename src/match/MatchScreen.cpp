#include "match/MatchScreen.h"

#include "base/AppContext.h"
#include "match/MatchContext.h"
#include "platform/Container.h"

namespace match {

MatchScreen::MatchScreen(MatchContext& ctx, const std::string& name) : ScreenPage(ctx.app.host, name) {}

// No match connection exists until the online match opens one.
void MatchScreen::CloseMatchConnectionNow() {}

void MatchScreen::HideMatchChatButtons() {}

void MatchScreen::HideAllButtonsInMatch() {
    container().setVisible(false);
}

void MatchScreen::onDetach() {
    CloseMatchConnectionNow();
}

} // namespace match
