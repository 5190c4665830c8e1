#include "match/MatchScreen.h"

#include "platform/Container.h"
#include "shell/GameRoot.h"

namespace match {

MatchScreen::MatchScreen(shell::GameRoot& root) : ScreenPage(root, shell::ScreenId::ScreenMulti) {}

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
