#include "match/MatchScreen.h"

#include "base/AppContext.h"
#include "base/MatchSettings.h"
#include "base/ScreenHost.h"
#include "match/MatchContext.h"
#include "match/MatchState.h"
#include "match/OnlineOpponent.h"
#include "online/OnlineState.h"
#include "platform/Clip.h"
#include "platform/Container.h"
#include "platform/net/RoomConnection.h"
#include "table/Card.h"
#include "table/TableContext.h"
#include "table/TableState.h"

namespace match {

MatchScreen::MatchScreen(MatchContext& ctx, const std::string& name)
    : ScreenPage(ctx.app.host, name), ctx_(ctx), opponent_(std::make_unique<OnlineOpponent>(*this)) {}

void MatchScreen::placeControls() {
    // The tables' start overlay serves the match too; it rests here, hidden, until a table or a match
    // shows it again.
    auto* overlay = ctx_.startOverlay ? ctx_.startOverlay() : nullptr;
    if (!overlay)
        return;
    place(*overlay);
    overlay->setVisible(false);
}

MatchScreen::~MatchScreen() = default;

void MatchScreen::CloseMatchConnectionNow() {
    auto& connection = ctx_.online.MatchConnection;
    if (!connection)
        return;
    auto closing = std::move(connection);
    connection.reset();
    if (closing->connected())
        closing->disconnect();
}

void MatchScreen::HideMatchChatButtons() {}

void MatchScreen::HideAllButtonsInMatch() {
    container().setVisible(false);
}

void MatchScreen::GoToMultiPageNow() {
    ++handOvers_;
    if (ctx_.table.match.ZumbelOnlineId == -1)
        return;
    opponent_->LocalDecks();
    opponent_->ZumbelMatchPrepare();
}

void MatchScreen::StartMultiMatch() {
    ++starts_;
    if (ctx_.table.match.ZumbelOnlineId == -1)
        return;
    ctx_.state.NumberOfDeals = 0;
    ctx_.state.OwnMode = LockStepMode::Preparing;
}

void MatchScreen::AfterServerContinue() {
    ++movesApplied_;
}

void MatchScreen::CancelBeforeServerMove() {
    auto& t = ctx_.table.table;
    for (const int pos : t.TableCards) {
        if (pos < 0 || static_cast<std::size_t>(pos) >= t.CardsImage.size() ||
            !t.CardsImage[static_cast<std::size_t>(pos)])
            continue;
        auto& c = *t.CardsImage[static_cast<std::size_t>(pos)];
        if (rules::toInt(c.Mode) > rules::toInt(rules::CardMode::FreeOnTable))
            c.Mode = rules::CardMode::FreeOnTable;
        c.Mask->gotoAndStop(1);
    }
    const auto hand = rules::handMode(ctx_.state.OwnMatchPlace);
    for (auto* c : t.CardsImage) {
        if (!c)
            continue;
        if (c->Mode == rules::CardMode::Chosen || c->Mode == rules::CardMode::InGroup) {
            c->Mode = hand;
            c->Mask->gotoAndStop(1);
        }
    }
}

void MatchScreen::showStartOverlay(int frame) {
    auto* overlay = ctx_.startOverlay ? ctx_.startOverlay() : nullptr;
    if (!overlay)
        return;
    place(*overlay);
    overlay->gotoAndPlay(frame);
    overlay->setVisible(true);
}

void MatchScreen::onDetach() {
    CloseMatchConnectionNow();
}

} // namespace match
