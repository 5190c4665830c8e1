#include "table/TwoPlayerTableScreen.h"

#include "base/AppContext.h"
#include "base/MatchSettings.h"
#include "base/ScreenHost.h"
#include "base/SettingsState.h"
#include "platform/Clip.h"
#include "table/Card.h"
#include "table/ComputerMove.h"
#include "table/DealCycle.h"
#include "table/HumanMove.h"
#include "table/MatchEnd.h"
#include "table/ScoreBoard.h"
#include "table/TableCommentary.h"
#include "table/TableContext.h"
#include "table/TableControls.h"
#include "table/TableState.h"
#include "table/TableSteps.h"

#include <algorithm>

namespace table {

TwoPlayerTableScreen::TwoPlayerTableScreen(TableContext& ctx, const std::string& name)
    : ScreenPage(ctx.app.host, name), ctx_(ctx), controls_(std::make_unique<TableControls>(ctx, container())),
      steps_(std::make_unique<TableSteps>(ctx)), score_(std::make_unique<ScoreBoard>(ctx)),
      commentary_(std::make_unique<TableCommentary>(ctx)), deal_(std::make_unique<DealCycle>(*this)),
      human_(std::make_unique<HumanMove>(*this)), computer_(std::make_unique<ComputerMove>(*this)),
      matchEnd_(std::make_unique<MatchEnd>(*this)) {}

TwoPlayerTableScreen::~TwoPlayerTableScreen() = default;

void TwoPlayerTableScreen::GoToScreen6() {
    ctx_.exits.TwoPlayerTable();
}

int TwoPlayerTableScreen::backdropFrame() const {
    return ctx_.app.settings.BackgroundId;
}

int TwoPlayerTableScreen::opponentFrame() const {
    // Before any level was chosen the tournament plays at strength 0 in level 1's costume, so it shows
    // level 1's picture; frame 4 would be the hard difficulty's badge.
    return ctx_.match.IsTournament ? std::max(ctx_.match.CurrentTournamentLevelId, 1) + 4
                                   : 2 + ctx_.app.settings.DifficultyId;
}

bool TwoPlayerTableScreen::hasCards() const {
    for (const auto* c : ctx_.table.CardsImage)
        if (!c)
            return false;
    return true;
}

void TwoPlayerTableScreen::placeControls() {
    auto& c = *controls_;
    auto& s = ctx_.app.settings;
    auto& t = ctx_.table;
    c.Screen6Backdrop.gotoAndStop(s.BackgroundId - 1);
    place(c.Screen6Backdrop);
    container().setChildIndex(c.Screen6Backdrop, 0);
    c.LineUp6Button.gotoAndStop(1);
    c.LineDown6Button.gotoAndStop(1);
    for (auto* marker : {&c.WhoIsDealer, &c.WhoIsFirst}) {
        marker->gotoAndStop(1);
        marker->setVisible(true);
    }
    c.Ok6Button.gotoAndStop(TableControls::kOkIdleFrame);
    c.Music6Button.gotoAndStop(s.ShowMusicId);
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
    const bool validTarget = s.TotalMachPoints > 0 && s.TotalMachPoints <= 330;
    c.PointsToWin.gotoAndStop((validTarget ? s.TotalMachPoints : 101) + 1);
    c.ZumbelOpponents.gotoAndStop(opponentFrame());
    c.PlayerPlus3.gotoAndStop(1);
    c.PlayerPlus3.setVisible(true);
    for (auto* hidden : {&c.TotalMaskPicture, &c.AfterExitButton, &c.AfterSaveButton, &c.AfterPlayButton})
        hidden->setVisible(false);
    ctx_.app.host.putOnTop(c.StartAnimation);
}

void TwoPlayerTableScreen::startScene() {
    if (!ctx_.match.IsNewMatch || !hasCards())
        return;
    ctx_.match.ZumbelOnlineId = -1;
    deal_->SetDataForNewMatch();
}

void TwoPlayerTableScreen::onDetach() {
    // An overlay still waiting for its tap must not stay over the next screen.
    auto& overlay = controls_->StartAnimation;
    overlay.removeClick("StartAfterClick");
    overlay.setMouseEnabled(false);
    if (overlay.currentFrame() == 2)
        overlay.gotoAndStop(1);
    controls_->StartAnimationTexts->Follow();
}

void TwoPlayerTableScreen::AttachCardHandlers() {
    for (auto* card : ctx_.table.CardsImage) {
        Card* c = card;
        c->addClick("ClickOnCard", [this, c] { human_->ClickOnCard(*c); });
        // The highlight covers the whole face, so a tap on it is a tap on the card; its empty frame
        // must not catch taps meant for a neighbour.
        c->Mask->setMouseEnabled(false);
    }
}

void TwoPlayerTableScreen::AttachMascotToggle() {
    if (auto* toggle = ctx_.mascotToggle.button())
        attach(*toggle, "ZumbelShowing", [this] { ctx_.mascotToggle.ZumbelShowing(); });
}

void TwoPlayerTableScreen::AttachPlayHandlers() {
    auto& c = *controls_;
    attach(c.Ok6Button, "Ok6Function", [this] { human_->Ok6Function(); });
    attach(c.Music6Button, "Music6Function", [this] { matchEnd_->Music6Function(); });
    attach(c.CancelSelectButton, "CancelSelect6Function", [this] { human_->CancelSelect6Function(true); });
    attach(c.Exit6Button, "Exit6Function", [this] { matchEnd_->Exit6Function(); });
}

} // namespace table
