/*
 * Runs the four-player table from the deal result to the next deal, the winner's board or the main
 * menu. ShowGameResultsx4 puts up the board, and ClickOnTotalMaskPicturex4 is where the choice
 * between another deal and WinnerInThisMatchx4 is made, whether by a tap or by a direct call once
 * the target is reached. The exits from both boards end in Exit7Function. The same board clips
 * serve deal results and winners, so each display sets frame, visibility and mouse state anew.
 */
#include "table/FourPlayerMatchEnd.h"

#include "base/AppContext.h"
#include "base/MatchSettings.h"
#include "base/SceneSteps.h"
#include "base/SettingsState.h"
#include "platform/Clip.h"
#include "table/Card.h"
#include "table/DealCycle.h"
#include "table/FourPlayerControls.h"
#include "table/FourPlayerTableScreen.h"
#include "table/MainMode.h"
#include "table/TableCommentary.h"
#include "table/TableContext.h"
#include "table/TableControls.h"
#include "table/TableState.h"
#include "table/rules/MatchTarget.h"

#include <algorithm>

namespace table {

namespace {
// The range of BackgroundId that has board frames; boardOffset clamps anything outside it to the
// nearer end.
constexpr int kFirstBackground = 2;
constexpr int kLastBackground = 7;
} // namespace

platform::Clip& FourPlayerMatchEnd::board() {
    auto& c = table_.controls();
    return table_.pairsMode() ? c.Screen7DoubleResult : c.Screen7x4Result;
}

// Each background has its own block of board frames, and background 4 starts two blocks in.
// Callers add 1 for the deal result or 2 to 5 for the winning seat, so a block needs room for at
// least five frames.
int FourPlayerMatchEnd::boardOffset() const {
    const int b = std::clamp(table_.context().app.settings.BackgroundId, kFirstBackground, kLastBackground);
    return kFramesPerBackground * (b - kFirstBackground);
}

// Resets both boards whatever the mode, and lets the texts follow only after both frames have
// changed.
void FourPlayerMatchEnd::hideResults() {
    auto& c = table_.controls();
    for (auto* b : {&c.Screen7x4Result, &c.Screen7DoubleResult}) {
        b->gotoAndStop(1);
        b->setVisible(false);
    }
    c.FollowBoards();
    for (auto* big : c.MatchPointsPlayerx4)
        big->setVisible(false);
    for (auto* hidden : {&c.TotalMaskPicture, &c.AfterExitButton7, &c.AfterPlayButton7})
        hidden->setVisible(false);
}

// Call it after the board has been brought to the front, or the board would cover the numbers.
// Places are set on every call because the clips are reused by matches of either mode. A total of
// 17 goes to frame 18.
void FourPlayerMatchEnd::showBigTotals() {
    auto& t = table_.context().table;
    auto& c = table_.controls();
    for (int seat = 0; seat < 4; ++seat) {
        auto& big = *c.MatchPointsPlayerx4[static_cast<std::size_t>(seat)];
        double x = 0;
        double y = 0;
        FourPlayerControls::bigTotalPlace(seat, table_.pairsMode(), x, y);
        big.setPosition(x, y);
        big.gotoAndStop(t.MatchPoints[static_cast<std::size_t>(seat)] + 1);
        big.setVisible(true);
        big.bringToFront();
    }
}

// In pairs mode the answer does not depend on the bonus, so it can be true with no holder. For
// individual seats only the bonus holder is tested, and a negative holder gives false.
bool FourPlayerMatchEnd::reachedAfterBonus() const {
    const auto& ctx = table_.context();
    const int target = ctx.app.settings.TotalMachPoints;
    if (table_.pairsMode())
        return rules::MatchTarget::reached(ctx.table.MatchPoints, 0, target, true);
    const int holder = ctx.table.WhoTakesMaxCards;
    return holder >= 0 && rules::MatchTarget::reached(ctx.table.MatchPoints, holder, target, false);
}

// Attaches the buttons that must work between deals and on the winner's board. It has to come
// after RemoveListenersScreen7, not before, or the detach could take these handlers off again.
void FourPlayerMatchEnd::keepControlsLive() {
    auto& c = table_.controls();
    table_.AttachHandler(c.Exit7Button, "Exit7Function", [this] { Exit7Function(); });
    table_.AttachHandler(c.Music7Button, "Music7Function", [this] { Music7Function(); });
    table_.AttachMascotToggle();
}

void FourPlayerMatchEnd::ShowGameResultsx4() {
    if (table_.left())
        return;
    auto& c = table_.controls();
    c.CardsInSpilx4.gotoAndStop(TableControls::kStockIdleFrame);
    c.WhoIsFirstx4.gotoAndStop(1);

    // Drawn from the bottom up: the dimmed table, the board, the totals, the bonus, then the buttons. The
    // board lets taps through to the mask, so a tap anywhere but on a button goes on.
    c.TotalMaskPicture.setVisible(true);
    c.TotalMaskPicture.bringToFront();
    table_.AttachHandler(c.TotalMaskPicture, kMaskHandler, [this] { ClickOnTotalMaskPicturex4(); });
    auto& b = board();
    b.gotoAndStop(1 + boardOffset());
    c.FollowBoards();
    // Needed on every deal result, since WinnerInThisMatchx4 turns the mouse on for this same clip
    // and a later match reuses it.
    b.setMouseEnabled(false);
    b.setVisible(true);
    b.bringToFront();
    showBigTotals();
    c.Player7x4Plus3.bringToFront();

    // The direct call takes the same path as a tap: it detaches the mask, hides the board just
    // shown and goes on to the winner, so the deal's buttons do not appear.
    if (reachedAfterBonus()) {
        ClickOnTotalMaskPicturex4();
        return;
    }
    for (auto* button : {&c.AfterExitButton7, &c.AfterPlayButton7}) {
        button->setVisible(true);
        button->bringToFront();
    }
    c.Exit7Button.gotoAndStop(1);
    c.Exit7Button.setVisible(true);
    c.Exit7Button.bringToFront();
    table_.AttachHandler(c.AfterExitButton7, "AfterEndExit7Function", [this] { AfterEndExit7Function(); });
    // Play shares the mask's handler name and action, so both lead to the same decision.
    table_.AttachHandler(c.AfterPlayButton7, kMaskHandler, [this] { ClickOnTotalMaskPicturex4(); });
}

void FourPlayerMatchEnd::ClickOnTotalMaskPicturex4() {
    auto& ctx = table_.context();
    auto& t = ctx.table;
    auto& c = table_.controls();
    table_.RemoveListenersScreen7();
    keepControlsLive();
    hideResults();
    c.Exit7Button.gotoAndStop(1);
    c.Exit7Button.setVisible(true);
    // The board is already cleared at this point; a table that has been left gets no winner and no
    // new deal.
    if (table_.left())
        return;
    if (reachedAfterBonus()) {
        // In pairs mode the bonus holder brought its pair there; without one, the pair that holds it.
        const int holder = t.WhoTakesMaxCards;
        // Matters only when nobody holds the bonus. With a target of 100, a total of 104 for seats
        // 0 and 2 names seat 0, and 96 names seat 1. If both pairs have reached the target, the
        // even pair is named.
        const bool evenPair =
            rules::MatchTarget::pairTotal(t.MatchPoints, 0) >= ctx.app.settings.TotalMachPoints;
        WinnerInThisMatchx4(holder >= 0 ? holder : evenPair ? 0 : 1);
        return;
    }
    // The first seat moves round by one, with 3 wrapping to 0, and CurrentPlayer must match it
    // before the new deal is set up.
    t.FirstPlayer = (t.FirstPlayer + 1) % 4;
    t.CurrentPlayer = t.FirstPlayer;
    table_.deal().SetDataForNewGame();
}

void FourPlayerMatchEnd::WinnerInThisMatchx4(int seat) {
    if (table_.left())
        return;
    auto& ctx = table_.context();
    auto& c = table_.controls();
    // The clamp keeps the frame below within its background's block: the winner's frame is 2 +
    // seat, so seat 3 on the first background shows frame 5.
    const int winner = std::clamp(seat, 0, 3);
    lastWinner_ = winner;
    table_.idleTable();
    for (auto* hidden : {&c.AfterExitButton7, &c.AfterPlayButton7, &c.TotalMaskPicture})
        hidden->setVisible(false);

    table_.commentary().MatchWonx4(table_.container(), winner, table_.pairsMode());

    // The board takes the tap that leads off the table; its totals and Exit lie above it.
    auto& b = board();
    b.gotoAndStop(2 + winner + boardOffset());
    c.FollowBoards();
    b.setMouseEnabled(true);
    b.setVisible(true);
    b.bringToFront();
    table_.AttachHandler(b, "ClickOnWinnerScreen7x4Result", [this] { ClickOnWinnerScreen7x4Result(); });
    showBigTotals();
    c.Exit7Button.gotoAndStop(2);
    c.Exit7Button.setVisible(true);
    c.Exit7Button.bringToFront();
    keepControlsLive();
    ctx.match.IsContinue = false;
}

void FourPlayerMatchEnd::ClickOnWinnerScreen7x4Result() {
    table_.context().scenes.Begin();
    Exit7Function();
}

void FourPlayerMatchEnd::AfterEndExit7Function() {
    table_.context().scenes.Begin();
    Exit7Function();
}

// Exit7Button leads here directly as well as through the boards, so nothing is assumed about what
// is showing: handlers, table and both boards are all cleared before the menu opens.
void FourPlayerMatchEnd::Exit7Function() {
    auto& ctx = table_.context();
    auto& t = ctx.table;
    auto& c = table_.controls();
    ctx.scenes.Begin();
    t.MainMode = MainMode::Menu;
    table_.RemoveListenersScreen7();
    table_.idleTable();
    hideResults();
    c.Exit7Button.gotoAndStop(1);
    // hideResults does not cover Exit and Cancel, so they are hidden separately.
    c.Exit7Button.setVisible(false);
    c.CancelSelectButton7.setVisible(false);
    ctx.app.ShowAdMobNew();
    ctx.exits.MainMenu();
}

void FourPlayerMatchEnd::Music7Function() {
    table_.toggleSound(table_.controls().Music7Button);
}

} // namespace table
