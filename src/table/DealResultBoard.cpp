/*
 * Lays the deal result over the two-player table and turns the player's tap into the next step.
 * ShowGameResults stacks the clips and attaches the handlers. ClickOnTotalMaskPicture then decides
 * between the next deal and the match end, while the other two handlers lead off the table. The
 * bonus must already be booked when the panel opens, because the target test reads
 * WhoTakesMaxCards.
 */
#include "table/DealResultBoard.h"

#include "base/AppContext.h"
#include "base/MatchSettings.h"
#include "base/SceneSteps.h"
#include "platform/Clip.h"
#include "table/DealCycle.h"
#include "table/MainMode.h"
#include "table/MatchEnd.h"
#include "table/MatchRecords.h"
#include "table/TableCommentary.h"
#include "table/TableContext.h"
#include "table/TableControls.h"
#include "table/TableState.h"
#include "table/TwoPlayerTableScreen.h"

namespace table {

namespace {
constexpr int kTrainingFrames = 18;
}

// Training panels sit kTrainingFrames after the normal ones: with a panel offset of 0 the frame is
// 1, or 19 in training.
int DealResultBoard::dealFrame() const {
    const int frame = 1 + table_.matchEnd().panelOffset();
    return table_.context().match.IsTraining ? frame + kTrainingFrames : frame;
}

void DealResultBoard::ShowGameResults() {
    auto& ctx = table_.context();
    auto& t = ctx.table;
    auto& c = table_.controls();
    c.CardsInSpil.gotoAndStop(TableControls::kStockIdleFrame);
    c.WhoIsFirst.gotoAndStop(1);

    // Drawn from the bottom up: the dimmed table, the panel, its totals, the bonus, then the buttons. The
    // panel lets taps through to the mask, so a tap anywhere but on a button goes on.
    c.TotalMaskPicture.setVisible(true);
    c.TotalMaskPicture.bringToFront();
    table_.AttachHandler(c.TotalMaskPicture, kMaskHandler, [this] { ClickOnTotalMaskPicture(); });
    c.Screen6Result.gotoAndStop(dealFrame());
    c.Screen6ResultTexts->Follow();
    c.Screen6Result.setMouseEnabled(false);
    c.Screen6Result.setVisible(true);
    c.Screen6Result.bringToFront();
    table_.matchEnd().showBigTotals();
    c.PlayerPlus3.bringToFront();

    // The deal's other points were tested before the bonus was booked, so only the bonus holder is
    // tested here. Calling the tap handler directly reuses its detaching and hiding, and returns
    // before any button is shown.
    const int bonus = t.WhoTakesMaxCards;
    if (bonus >= 0 && table_.matchEnd().reached(bonus)) {
        ClickOnTotalMaskPicture();
        return;
    }

    table_.commentary().DealResultContinues();
    const bool training = ctx.match.IsTraining;
    for (auto* button : {&c.AfterExitButton, &c.AfterSaveButton, &c.AfterPlayButton}) {
        // In training the Save button stays hidden, and below it gets no handler either.
        button->setVisible(button != &c.AfterSaveButton || !training);
        button->bringToFront();
    }
    c.Exit6Button.gotoAndStop(1);
    c.Exit6Button.setVisible(true);
    c.Exit6Button.bringToFront();
    table_.AttachHandler(c.AfterExitButton, "AfterEndExit6Function", [this] { AfterEndExit6Function(); });
    if (!training)
        table_.AttachHandler(c.AfterSaveButton, "ClickOnAfterSaveButton",
                             [this] { ClickOnAfterSaveButton(); });
    table_.AttachHandler(c.AfterPlayButton, kMaskHandler, [this] { ClickOnTotalMaskPicture(); });
}

// Exit6Button is left to the callers, which differ: the next deal keeps it visible, Save hides it.
void DealResultBoard::hide() {
    auto& c = table_.controls();
    for (auto* hidden : {&c.AfterExitButton, &c.AfterSaveButton, &c.AfterPlayButton, &c.TotalMaskPicture,
                         &c.Screen6Result, &c.MatchPointsPlayer0, &c.MatchPointsPlayer1})
        hidden->setVisible(false);
}

void DealResultBoard::ClickOnTotalMaskPicture() {
    auto& ctx = table_.context();
    auto& t = ctx.table;
    auto& c = table_.controls();
    table_.RemoveListenersScreen6();
    // The detach takes the mascot toggle too, and the next deal's start attaches only the play buttons.
    table_.AttachMascotToggle();
    hide();
    c.Exit6Button.gotoAndStop(1);
    c.Exit6Button.setVisible(true);
    // Checked only after the clean-up, so the panel goes away even when the table has been left,
    // but no deal or match end follows.
    if (table_.matchEnd().left())
        return;
    const int bonus = t.WhoTakesMaxCards;
    if (bonus >= 0 && table_.matchEnd().reached(bonus)) {
        table_.matchEnd().WinnerInThisMatch(bonus);
        return;
    }
    // Alternates the two seats: 0 gives 1 and 1 gives 0. A negative value, with no first player
    // yet, also gives 0.
    t.FirstPlayer = t.FirstPlayer + 1 >= 2 || t.FirstPlayer < 0 ? 0 : t.FirstPlayer + 1;
    table_.deal().SetDataForNewGame();
}

void DealResultBoard::ClickOnAfterSaveButton() {
    auto& ctx = table_.context();
    auto& c = table_.controls();
    table_.RemoveListenersScreen6();
    ctx.scenes.Begin();
    c.Exit6Button.gotoAndStop(1);
    c.Exit6Button.setVisible(false);
    hide();
    // Moves FirstPlayer on, then keeps both totals for Continue (never in training).
    MatchRecords(ctx).Saved();
    ctx.match.IsContinue = false;
    ctx.table.MainMode = MainMode::Menu;
    ctx.app.ShowAdMobNew();
    ctx.exits.MainMenu();
}

// Neither hides the panel nor detaches its handlers itself; it resets the Exit button's frame and
// hands over to Exit6Function.
void DealResultBoard::AfterEndExit6Function() {
    table_.context().scenes.Begin();
    table_.controls().Exit6Button.gotoAndStop(1);
    table_.matchEnd().Exit6Function();
}

} // namespace table
