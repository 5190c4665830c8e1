#include "match/MatchScreen.h"

#include "base/AppContext.h"
#include "match/MatchContext.h"
#include "platform/Clip.h"
#include "platform/Container.h"

namespace match {

MatchScreen::MatchScreen(MatchContext& ctx, const std::string& name)
    : ScreenPage(ctx.app.host, name), ctx_(ctx) {}

void MatchScreen::placeControls() {
    // The tables' start overlay serves the match too; it rests here, hidden, until a table or a match
    // shows it again.
    auto* overlay = ctx_.startOverlay ? ctx_.startOverlay() : nullptr;
    if (!overlay)
        return;
    place(*overlay);
    overlay->setVisible(false);
}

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
