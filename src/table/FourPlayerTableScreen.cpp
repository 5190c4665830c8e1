#include "table/FourPlayerTableScreen.h"

#include "platform/Clip.h"
#include "shell/AdPacing.h"
#include "shell/GameRoot.h"
#include "table/Card.h"

namespace table {

namespace {
// Where cards wait out of sight above the table.
constexpr double kCardsAwayY = -300;
} // namespace

FourPlayerTableScreen::FourPlayerTableScreen(shell::GameRoot& root)
    : ScreenPage(root, shell::ScreenId::Screen7), Exit7Button(own("Exit7Button", 744, 6)) {}

void FourPlayerTableScreen::GoToScreen7() {
    root_.screens().GoToScreen7();
}

int FourPlayerTableScreen::backdropFrame() const {
    return root_.settings.BackgroundId;
}

void FourPlayerTableScreen::placeControls() {
    Exit7Button.gotoAndStop(1);
    place(Exit7Button);
    // The table has no deal of its own yet, so nothing would ever show Exit: it shows from the entry on,
    // and the table can always be left.
    Exit7Button.setVisible(true);
}

void FourPlayerTableScreen::attachHandlers() {
    attach(Exit7Button, "Exit7Function", [this] { Exit7Function(); });
}

void FourPlayerTableScreen::Exit7Function() {
    auto& shell = root_.shell;
    ++shell.WaitSecondId;
    root_.table.MainMode = "Menu";
    RemoveListenersScreen7();
    for (auto* card : root_.table.CardsImage)
        if (card)
            card->setY(kCardsAwayY);
    Exit7Button.gotoAndStop(1);
    Exit7Button.setVisible(false);
    root_.adPacing().ShowAdMobNew();
    root_.screens().GoToScreen2();
}

} // namespace table
