/*
 * Builds and owns the parts that both tables against the computer share, and does the table-wide
 * chores: card taps, clearing the table, the sound switch and the start overlay. The parts reach
 * the controls through play(), which each table supplies, so the code here works with either set
 * of clips. A control lifted above the waiting overlay leaves the table's container, and both
 * onHide and dropStartOverlay bring it back.
 */
#include "table/TableScreen.h"

#include "base/AppContext.h"
#include "base/ScreenHost.h"
#include "base/SettingsState.h"
#include "platform/Clip.h"
#include "table/Card.h"
#include "table/ComputerMove.h"
#include "table/DealCycle.h"
#include "table/DealEnd.h"
#include "table/HumanMove.h"
#include "table/MainMode.h"
#include "table/PanelTexts.h"
#include "table/ScoreBoard.h"
#include "table/TableCommentary.h"
#include "table/TableContext.h"
#include "table/TableControls.h"
#include "table/TableState.h"
#include "table/TableSteps.h"

namespace table {

namespace {
constexpr double kOffTableY = -300;
}

// Most parts receive *this while the derived table does not exist yet, so their constructors must
// not call play() or another pure virtual hook; they may only keep the reference.
TableScreen::TableScreen(TableContext& ctx, const std::string& name, const TableSeating& seating,
                         std::string cardTap)
    : ScreenPage(ctx.app.host, name), ctx_(ctx), seating_(seating), cardTap_(std::move(cardTap)),
      steps_(std::make_unique<TableSteps>(ctx)), score_(std::make_unique<ScoreBoard>(*this)),
      commentary_(std::make_unique<TableCommentary>(ctx)), deal_(std::make_unique<DealCycle>(*this)),
      human_(std::make_unique<HumanMove>(*this)), computer_(std::make_unique<ComputerMove>(*this)),
      dealEnd_(std::make_unique<DealEnd>(*this)) {}

// Defined here because the header only forward-declares the parts, and unique_ptr needs their full
// types to delete them.
TableScreen::~TableScreen() = default;

// Ready is also the mode's initial value, so this is true before the first match as well.
bool TableScreen::left() const {
    const auto& mode = ctx_.table.MainMode;
    return mode == MainMode::Menu || mode == MainMode::Ready;
}

bool TableScreen::hasCards() const {
    for (const auto* c : ctx_.table.CardsImage)
        if (!c)
            return false;
    return true;
}

// Uses every entry of CardsImage without a null test, so the 52 objects must exist first; hasCards
// tells whether they do.
void TableScreen::AttachCardHandlers() {
    for (auto* card : ctx_.table.CardsImage) {
        Card* c = card;
        c->addClick(cardTap_, [this, c] { human_->ClickOnCard(*c); });
        // The highlight covers the whole face, so a tap on it is a tap on the card; its empty frame
        // must not catch taps meant for a neighbour.
        c->Mask->setMouseEnabled(false);
    }
}

// Only y changes for the cards; their x and rotation stay until something places them again. All
// 52 objects must exist here too.
void TableScreen::idleTable() {
    for (auto* card : ctx_.table.CardsImage)
        card->setY(kOffTableY);
    auto controls = play();
    controls.dealer.gotoAndStop(1);
    controls.turnMarker.gotoAndStop(1);
    controls.stock.gotoAndStop(TableControls::kStockIdleFrame);
}

void TableScreen::toggleSound(platform::Clip& button) {
    auto& s = ctx_.app.settings;
    // Steps 1 to 2, and 2 back to 1, since 2 + 1 is over the limit.
    s.ShowMusicId = s.ShowMusicId + 1 > 2 ? 1 : s.ShowMusicId + 1;
    button.gotoAndStop(s.ShowMusicId);
}

void TableScreen::liftAboveStartOverlay() {
    if (auto* lifted = play().aboveStartOverlay)
        ctx_.app.host.putOnTop(*lifted);
}

void TableScreen::lowerFromStartOverlay() {
    auto* lifted = play().aboveStartOverlay;
    // A control that is still in the table is left alone, so a second call changes nothing, as
    // when the table is left and then hidden.
    if (lifted && lifted->parent() != &container())
        container().addChild(*lifted);
}

void TableScreen::onHide() {
    lowerFromStartOverlay();
}

void TableScreen::dropStartOverlay() {
    // An overlay still waiting for its tap must not stay over the next screen, nor what it lifted.
    lowerFromStartOverlay();
    auto& overlay = play().startOverlay;
    // The tap handler goes first, so that a late tap cannot start a deal at a table already left.
    overlay.removeClick(DealCycle::kStartTap);
    overlay.setMouseEnabled(false);
    // Only a waiting overlay is put back to the empty frame; a closing already on frame 3 is left
    // as it is.
    if (overlay.currentFrame() == 2)
        overlay.gotoAndStop(1);
    // The words follow the overlay's frame only when told to, so this comes after the frame
    // change.
    if (auto* texts = play().startTexts)
        texts->Follow();
}

} // namespace table
