#include "table/FourPlayerTableScreen.h"

#include "base/AppContext.h"
#include "base/ScreenHost.h"
#include "base/SettingsState.h"
#include "table/TableContext.h"
#include "table/TableState.h"

namespace table {

FourPlayerTableScreen::FourPlayerTableScreen(TableContext& ctx, const std::string& name)
    : ScreenPage(ctx.app.host, name), ctx_(ctx) {}

int FourPlayerTableScreen::backdropFrame() const {
    return ctx_.app.settings.BackgroundId;
}

void FourPlayerTableScreen::placeControls() {}

} // namespace table
