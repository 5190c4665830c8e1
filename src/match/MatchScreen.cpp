#include "match/MatchScreen.h"

#include "platform/Clip.h"
#include "platform/Container.h"
#include "shell/GameRoot.h"
#include "table/TableControls.h"
#include "table/TwoPlayerTableScreen.h"

namespace match {

MatchScreen::MatchScreen(shell::GameRoot& root) : ScreenPage(root, shell::ScreenId::ScreenMulti) {}

void MatchScreen::placeControls() {
    // The tables' start overlay serves the match too; it rests here, hidden, until a table or a match
    // shows it again.
    auto& screens = root_.screens();
    if (!screens.has(shell::ScreenId::Screen6))
        return;
    auto& overlay =
        screens.pageAs<table::TwoPlayerTableScreen>(shell::ScreenId::Screen6).controls().StartAnimation;
    place(overlay);
    overlay.setVisible(false);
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
