/*
 * Supplies the two-player side of the flow that TableScreen shares between tables. placeControls
 * puts the clips in their entry states, and startScene sets up a match only if the settings ask
 * for one. The other overrides are hooks for moments of a deal: they change frames, attach the
 * button handlers or pass the computer's move to the commentary. Questions about the score, the
 * winner and the deal result go to MatchEnd. Settings, match flags and the seats' pictures are
 * shared through ctx_, while the remaining clips belong to controls_.
 */
#include "table/TwoPlayerTableScreen.h"

#include "base/AppContext.h"
#include "base/MatchSettings.h"
#include "base/ScreenHost.h"
#include "base/SettingsState.h"
#include "platform/Clip.h"
#include "table/Card.h"
#include "table/DealCycle.h"
#include "table/DealResultBoard.h"
#include "table/HumanMove.h"
#include "table/MatchEnd.h"
#include "table/PanelTexts.h"
#include "table/TableCommentary.h"
#include "table/TableContext.h"
#include "table/TableControls.h"
#include "table/TableState.h"

#include <algorithm>

namespace table {

namespace {
struct Spot {
    double x, y;
};
// Indexed by seat. Two players use only seats 0 and 1, so the pictures of seats 2 and 3 are parked
// at x -200.
constexpr Spot kMatchTotals[4] = {{15, 370}, {10, 15}, {-200, 380}, {-200, 440}};
constexpr Spot kTallies[4] = {{10, 270}, {10, 100}, {-200, 270}, {-200, 270}};
} // namespace

// Members are built in the order the header declares them, so controls_ already exists when
// MatchEnd receives this screen, and matchEnd_ is destroyed before the controls. Keep that order.
TwoPlayerTableScreen::TwoPlayerTableScreen(TableContext& ctx, const std::string& name)
    : TableScreen(ctx, name, TableSeating::twoPlayer(), "ClickOnCard"),
      controls_(std::make_unique<TableControls>(ctx, container())),
      matchEnd_(std::make_unique<MatchEnd>(*this)) {}

// Defined here because the header only forward-declares TableControls and MatchEnd, and unique_ptr
// needs the complete types to delete them.
TwoPlayerTableScreen::~TwoPlayerTableScreen() = default;

// Takes the same exit as the launchers but leaves the match settings alone, so a new match is set
// up only if IsNewMatch is already true.
void TwoPlayerTableScreen::GoToScreen6() {
    ctx_.exits.TwoPlayerTable();
}

int TwoPlayerTableScreen::backdropFrame() const {
    return ctx_.app.settings.BackgroundId;
}

// Tournament levels 0 and 1 both give frame 5 and level 10 gives 14; outside a tournament,
// difficulty 1 gives frame 3.
int TwoPlayerTableScreen::opponentFrame() const {
    // Before any level was chosen the tournament plays at strength 0 in level 1's costume, so it shows
    // level 1's picture; frame 4 would be the hard difficulty's badge.
    return ctx_.match.IsTournament ? std::max(ctx_.match.CurrentTournamentLevelId, 1) + 4
                                   : 2 + ctx_.app.settings.DifficultyId;
}

// The list is matched to PlayControls by position, so its order must follow that type. The last
// entry is deliberately null.
TableScreen::PlayControls TwoPlayerTableScreen::play() {
    auto& c = *controls_;
    return {c.Ok6Button,
            c.CancelSelectButton,
            c.Exit6Button,
            c.ClickToTheCard,
            c.CardsInSpil,
            c.WhoIsFirst,
            c.WhoIsDealer,
            c.StartAnimation,
            c.TotalMaskPicture,
            c.PlayerPlus3,
            DealResultBoard::kMaskHandler,
            c.StartAnimationTexts.get(),
            nullptr};
}

bool TwoPlayerTableScreen::reached(int seat) const {
    return matchEnd_->reached(seat);
}

void TwoPlayerTableScreen::WinnerInThisMatch(int seat) {
    matchEnd_->WinnerInThisMatch(seat);
}

void TwoPlayerTableScreen::showDealResult() {
    matchEnd_->board().ShowGameResults();
}

// The continue flag alone is not enough: a training match never counts as resumed, so
// placeMatchCounters leaves its big totals on the frame they have.
bool TwoPlayerTableScreen::resumesMatch() const {
    return ctx_.match.IsContinue && !ctx_.match.IsTraining;
}

void TwoPlayerTableScreen::placeMatchCounters() {
    auto& t = ctx_.table;
    auto& c = *controls_;
    for (std::size_t s = 0; s < 4; ++s) {
        // The pictures are optional, so each seat's pointer is tested before use.
        if (auto* total = t.MatchPointsPicture[s])
            total->setPosition(kMatchTotals[s].x, kMatchTotals[s].y);
        if (auto* tally = t.TablePointsPicture[s]) {
            tally->setPosition(kTallies[s].x, kTallies[s].y);
            // Only seats 0 and 2 have their tally turned upright; seats 1 and 3 keep the rotation
            // they had.
            if (s % 2 == 0)
                tally->setRotation(0);
        }
    }
    if (resumesMatch()) {
        // Frames count from 1, so a total of 0 is frame 1 and 57 points are frame 58.
        c.MatchPointsPlayer0.gotoAndStop(t.MatchPoints[0] + 1);
        c.MatchPointsPlayer1.gotoAndStop(t.MatchPoints[1] + 1);
    }
    c.Screen6Result.gotoAndStop(1);
    c.Screen6Result.setVisible(false);
    c.MatchPointsPlayer0.setVisible(false);
    c.MatchPointsPlayer1.setVisible(false);
    c.ZumbelOpponents.gotoAndStop(opponentFrame());
    c.ZumbelOpponents.bringToFront();
}

// Frame 1 stands in for the opponent's picture during a deal; placeMatchCounters brings back the
// one from opponentFrame.
void TwoPlayerTableScreen::dealStarting() {
    controls_->ZumbelOpponents.gotoAndStop(1);
}

// OK, sound, Cancel and Exit get their handlers at this point and not in placeControls, which
// attaches only the mascot toggle.
void TwoPlayerTableScreen::openingLanded() {
    AttachPlayHandlers();
}

void TwoPlayerTableScreen::cardDealing() {
    controls_->LineUp6Button.gotoAndStop(1);
    controls_->LineDown6Button.gotoAndStop(1);
}

void TwoPlayerTableScreen::commentRobotMove(int score) {
    commentary().CommentRobotMove(score);
}

void TwoPlayerTableScreen::robotTabla() {
    commentary().SayTabla();
}

void TwoPlayerTableScreen::placeControls() {
    auto& c = *controls_;
    auto& s = ctx_.app.settings;
    auto& t = ctx_.table;
    c.Screen6Backdrop.gotoAndStop(s.BackgroundId - 1);
    place(c.Screen6Backdrop);
    // Index 0 is the back of the container, so the backdrop lies behind every other child.
    container().setChildIndex(c.Screen6Backdrop, 0);
    c.LineUp6Button.gotoAndStop(1);
    c.LineDown6Button.gotoAndStop(1);
    for (auto* marker : {&c.WhoIsDealer, &c.WhoIsFirst}) {
        marker->gotoAndStop(1);
        marker->setVisible(true);
    }
    c.Ok6Button.gotoAndStop(TableControls::kOkIdleFrame);
    c.Music6Button.gotoAndStop(s.ShowMusicId);
    // The toggle belongs to the context, not to controls_, and may be absent.
    if (auto* toggle = ctx_.mascotToggle.button()) {
        toggle->gotoAndStop(ctx_.mascotToggle.frame());
        place(*toggle);
        toggle->setPosition(744, 62);
    }
    AttachMascotToggle();
    c.Exit6Button.gotoAndStop(1);
    c.Exit6Button.setVisible(false);
    c.ClickToTheCard.gotoAndStop(1);
    c.ClickToTheCard.setVisible(true);
    c.CardsInSpil.gotoAndStop(TableControls::kStockIdleFrame);
    c.CardsInSpil.setVisible(true);
    for (std::size_t seat = 0; seat < 4; ++seat)
        for (auto* counter :
             {t.MatchPointsPicture[seat], t.GamePointsPicture[seat], t.TablePointsPicture[seat]})
            if (counter) {
                place(*counter);
                counter->gotoAndStop(1);
                counter->setVisible(true);
            }
    const bool handsShown = s.ShowHandId == 1;
    for (std::size_t seat = 0; seat < 2; ++seat)
        for (auto* clip : {t.HandPlayer[seat], t.HandPlayerThumb[seat]})
            if (clip) {
                place(*clip);
                // Hands start parked at y -400. Of the two single hands only seat 1's can be
                // visible, and only when the setting shows hands.
                clip->setY(-400);
                clip->setVisible(seat == 1 && handsShown);
            }
    if (t.RobotTwoHands) {
        place(*t.RobotTwoHands);
        t.RobotTwoHands->setPosition(400, -400);
        t.RobotTwoHands->setVisible(handsShown);
    }
    c.Screen6Result.gotoAndStop(1);
    c.Screen6Result.setVisible(false);
    for (auto* big : {&c.MatchPointsPlayer0, &c.MatchPointsPlayer1}) {
        big->setVisible(false);
        big->setX(400);
    }
    // A target outside 1..330 falls back to 101. Frames are one ahead of the points, so 101 shows
    // frame 102 and 330 shows frame 331.
    const bool validTarget = s.TotalMachPoints > 0 && s.TotalMachPoints <= 330;
    c.PointsToWin.gotoAndStop((validTarget ? s.TotalMachPoints : 101) + 1);
    c.ZumbelOpponents.gotoAndStop(opponentFrame());
    c.PlayerPlus3.gotoAndStop(1);
    c.PlayerPlus3.setVisible(true);
    for (auto* hidden : {&c.TotalMaskPicture, &c.AfterExitButton, &c.AfterSaveButton, &c.AfterPlayButton})
        hidden->setVisible(false);
    // Done last, so that nothing placed above ends up covering the start animation.
    ctx_.app.host.putOnTop(c.StartAnimation);
}

// Without the new-match flag or without cards, entering leaves the match data untouched.
void TwoPlayerTableScreen::startScene() {
    if (!ctx_.match.IsNewMatch || !hasCards())
        return;
    // Cleared before the setup, so that no online opponent's id is still set when the new match's
    // data is filled in.
    ctx_.match.ZumbelOnlineId = -1;
    deal().SetDataForNewMatch();
}

void TwoPlayerTableScreen::onDetach() {
    dropStartOverlay();
}

void TwoPlayerTableScreen::AttachMascotToggle() {
    if (auto* toggle = ctx_.mascotToggle.button())
        attach(*toggle, "ZumbelShowing", [this] { ctx_.mascotToggle.ZumbelShowing(); });
}

// The lambdas capture this and look up human() and matchEnd_ when clicked, so they must not
// outlive the screen; detaching removes them.
void TwoPlayerTableScreen::AttachPlayHandlers() {
    auto& c = *controls_;
    attach(c.Ok6Button, "Ok6Function", [this] { human().Ok(); });
    attach(c.Music6Button, "Music6Function", [this] { matchEnd_->Music6Function(); });
    attach(c.CancelSelectButton, "CancelSelect6Function", [this] { human().CancelSelect(true); });
    attach(c.Exit6Button, "Exit6Function", [this] { matchEnd_->Exit6Function(); });
}

} // namespace table
