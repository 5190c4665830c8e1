/*
 * Closes a match at the two-player table and leads away from it. WinnerInThisMatch lays the result
 * panel, the big totals and Exit over the idle table and records the result. A tap on the panel or
 * on Exit removes the listeners, and both ways meet in leaveTable, which goes to the tournament or
 * the main menu. Exit also works during a match; the frame of its button, 1 while the match runs
 * and 2 after it, tells the cases apart.
 */
#include "table/MatchEnd.h"

#include "base/AppContext.h"
#include "base/MatchSettings.h"
#include "base/SceneSteps.h"
#include "base/SettingsState.h"
#include "platform/Clip.h"
#include "table/Card.h"
#include "table/DealEnd.h"
#include "table/DealResultBoard.h"
#include "table/MainMode.h"
#include "table/MatchRecords.h"
#include "table/TableCommentary.h"
#include "table/TableContext.h"
#include "table/TableControls.h"
#include "table/TableState.h"
#include "table/TwoPlayerTableScreen.h"
#include "table/rules/MatchTarget.h"

#include <algorithm>

namespace table {

namespace {
// Negative heights put the cards, and the opponent's hands below, above the top edge.
constexpr double kOffTableY = -300;
constexpr double kHandsAwayY = -400;
constexpr int kFirstBackground = 2;
constexpr int kLastBackground = 7;
constexpr int kFramesPerBackground = 3;
} // namespace

MatchEnd::MatchEnd(TwoPlayerTableScreen& table)
    : table_(table), board_(std::make_unique<DealResultBoard>(table)) {}

// Defined where DealResultBoard is a complete type, which the unique_ptr needs to delete it.
MatchEnd::~MatchEnd() = default;

bool MatchEnd::left() const {
    return table_.left();
}

// A tournament match has its own fixed target and ignores the one in the settings.
int MatchEnd::target() const {
    const auto& ctx = table_.context();
    return ctx.match.IsTournament ? kTournamentTarget : ctx.app.settings.TotalMachPoints;
}

bool MatchEnd::reached(int seat) const {
    return rules::MatchTarget::reached(table_.context().table.MatchPoints, seat, target(), false);
}

// Backgrounds outside 2 to 7 are treated as the nearest one in range. Background 2 gives 0,
// background 4 gives 3 * (4 - 2) = 6 and background 7 gives 15. WinnerInThisMatch adds 2 and the
// winner, so seat 1 winning on background 4 shows frame 9.
int MatchEnd::panelOffset() const {
    const int b = std::clamp(table_.context().app.settings.BackgroundId, kFirstBackground, kLastBackground);
    return kFramesPerBackground * (b - kFirstBackground);
}

void MatchEnd::showBigTotals() {
    auto& t = table_.context().table;
    auto& c = table_.controls();
    // Frame 1 stands for a total of 0, so the frame is one more than the points: 20 points are on
    // frame 21.
    c.MatchPointsPlayer0.gotoAndStop(t.MatchPoints[0] + 1);
    c.MatchPointsPlayer1.gotoAndStop(t.MatchPoints[1] + 1);
    for (auto* big : {&c.MatchPointsPlayer0, &c.MatchPointsPlayer1}) {
        big->setVisible(true);
        big->bringToFront();
    }
}

void MatchEnd::AllCardsAreDroped() {
    table_.dealEnd().AllCardsAreDroped();
}

void MatchEnd::WinnerInThisMatch(int seat) {
    auto& ctx = table_.context();
    auto& c = table_.controls();
    // Any seat other than 1 counts as the human's side, so winner is 0 or 1 and fits the frame sum
    // below.
    const int winner = seat == 1 ? 1 : 0;
    lastWinner_ = winner;
    table_.idleTable();
    c.ZumbelOpponents.gotoAndStop(table_.opponentFrame());
    c.ZumbelOpponents.bringToFront();
    // Whatever the deal result still showed has no use after the match.
    for (auto* hidden : {&c.AfterExitButton, &c.AfterSaveButton, &c.AfterPlayButton, &c.TotalMaskPicture})
        hidden->setVisible(false);

    table_.commentary().MatchWon(table_.container(), winner);
    MatchRecords(ctx).MatchEnded(winner);

    // The panel takes the tap that leads off the table; its totals and Exit lie above it.
    c.Screen6Result.gotoAndStop(2 + winner + panelOffset());
    c.Screen6ResultTexts->Follow();
    c.Screen6Result.setMouseEnabled(true);
    c.Screen6Result.setVisible(true);
    c.Screen6Result.bringToFront();
    table_.AttachHandler(c.Screen6Result, "ClickOnWinnerScreen6Result",
                         [this] { ClickOnWinnerScreen6Result(); });
    showBigTotals();
    // Frame 2 is the after-match look, so Exit from here counts nothing. It keeps its handler even when
    // the match ended through the deal result, whose tap detached it.
    c.Exit6Button.gotoAndStop(2);
    c.Exit6Button.setVisible(true);
    c.Exit6Button.bringToFront();
    table_.AttachHandler(c.Exit6Button, "Exit6Function", [this] { Exit6Function(); });
    ctx.match.IsContinue = false;
}

void MatchEnd::leaveTable() {
    auto& ctx = table_.context();
    ctx.match.IsContinue = false;
    // The mode changes before the exit is taken, so table steps still armed under a playing mode
    // no longer act.
    ctx.table.MainMode = MainMode::Menu;
    ctx.app.ShowAdMobNew();
    if (ctx.match.IsTournament)
        ctx.exits.Tournament();
    else
        ctx.exits.MainMenu();
}

void MatchEnd::Exit6Function() {
    auto& ctx = table_.context();
    auto& t = ctx.table;
    auto& c = table_.controls();
    ctx.scenes.Begin();
    table_.RemoveListenersScreen6();
    for (auto* clip : {t.HandPlayer[1], t.HandPlayerThumb[1], t.RobotTwoHands})
        if (clip)
            clip->setY(kHandsAwayY);
    c.CardsInSpil.gotoAndStop(TableControls::kStockIdleFrame);
    for (auto* card : t.CardsImage)
        card->setY(kOffTableY);
    // Exit on its running frame means the match is still on: leaving it is a lost match.
    MatchRecords(ctx).Exited(c.Exit6Button.currentFrame() == 1);
    // The reset must come after Exited has been given the frame; done earlier, leaving a finished
    // match would be recorded as leaving a running one.
    c.Exit6Button.gotoAndStop(1);
    for (auto* hidden : {&c.AfterExitButton, &c.AfterSaveButton, &c.AfterPlayButton, &c.TotalMaskPicture})
        hidden->setVisible(false);
    leaveTable();
}

// Nothing is recorded here, because WinnerInThisMatch reported the result when it put the panel
// up.
void MatchEnd::ClickOnWinnerScreen6Result() {
    auto& ctx = table_.context();
    auto& c = table_.controls();
    table_.RemoveListenersScreen6();
    ctx.scenes.Begin();
    c.Screen6Result.gotoAndStop(1);
    c.Screen6Result.setVisible(false);
    c.MatchPointsPlayer0.setVisible(false);
    c.MatchPointsPlayer1.setVisible(false);
    leaveTable();
}

void MatchEnd::Music6Function() {
    table_.toggleSound(table_.controls().Music6Button);
}

} // namespace table
