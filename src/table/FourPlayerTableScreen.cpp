#include "table/FourPlayerTableScreen.h"

#include "base/AppContext.h"
#include "base/SceneSteps.h"
#include "base/ScreenHost.h"
#include "base/SettingsState.h"
#include "platform/Clip.h"
#include "table/Card.h"
#include "table/MainMode.h"
#include "table/TableContext.h"
#include "table/TableState.h"

namespace table {

namespace {
// Where cards wait out of sight above the table.
constexpr double kCardsAwayY = -300;
} // namespace

FourPlayerTableScreen::FourPlayerTableScreen(TableContext& ctx, const std::string& name)
    : ScreenPage(ctx.app.host, name), Exit7Button(own("Exit7Button", 744, 6)), ctx_(ctx) {}

int FourPlayerTableScreen::backdropFrame() const {
    return ctx_.app.settings.BackgroundId;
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
    // A new scene generation silences the table's pending remarks; "Menu" stops its pending steps.
    ctx_.scenes.Begin();
    ctx_.table.MainMode = MainMode::Menu;
    RemoveListenersScreen7();
    for (auto* card : ctx_.table.CardsImage)
        if (card)
            card->setY(kCardsAwayY);
    Exit7Button.gotoAndStop(1);
    Exit7Button.setVisible(false);
    ctx_.app.ShowAdMobNew();
    ctx_.exits.MainMenu();
}

} // namespace table
