#include "table/HumanMove.h"

#include "base/AppContext.h"
#include "base/SettingsState.h"
#include "base/Sounds.h"
#include "platform/Clip.h"
#include "table/Card.h"
#include "table/DealCycle.h"
#include "table/ScoreBoard.h"
#include "table/StepDelay.h"
#include "table/TableCommentary.h"
#include "table/TableContext.h"
#include "table/TableControls.h"
#include "table/TableLayout.h"
#include "table/TableMode.h"
#include "table/TableState.h"
#include "table/TableSteps.h"
#include "table/TwoPlayerTableScreen.h"
#include "table/rules/Card.h"
#include "table/rules/CommentScore.h"

#include <vector>

namespace table {

namespace {
constexpr int kSteps = 10;

bool blocksChoice(const std::string& mode) {
    return mode == TableMode::Mixing || mode == TableMode::Robot || mode == TableMode::Player ||
           mode == TableMode::FinishedMove;
}
} // namespace

void HumanMove::BeginTurn() {
    std::vector<int> numbers;
    const auto& t = table_.context().table;
    for (const int pos : t.TableCards)
        numbers.push_back(t.CardsImage[static_cast<std::size_t>(pos)]->Id);
    groups_.setTable(numbers);
}

bool HumanMove::noChoiceShown() const {
    return table_.controls().Ok6Button.currentFrame() == 1 &&
           table_.context().table.MainMode == TableMode::WaitForClick;
}

void HumanMove::showHint() {
    auto& hint = table_.controls().ClickToTheCard;
    hint.bringToFront();
    hint.gotoAndStop(2);
}

void HumanMove::hideHint() {
    table_.controls().ClickToTheCard.gotoAndStop(1);
}

int HumanMove::tableIndexOf(const Card& card) const {
    const auto& t = table_.context().table;
    for (std::size_t i = 0; i < t.TableCards.size(); ++i)
        if (t.CardsImage[static_cast<std::size_t>(t.TableCards[i])] == &card)
            return static_cast<int>(i);
    return -1;
}

void HumanMove::mirrorTable() {
    auto& t = table_.context().table;
    const int n = std::min(static_cast<int>(t.TableCards.size()), groups_.tableSize());
    for (int i = 0; i < n; ++i) {
        Card& c = *t.CardsImage[static_cast<std::size_t>(t.TableCards[static_cast<std::size_t>(i)])];
        c.Mode = static_cast<int>(groups_.tableMode(i));
        c.Mask->gotoAndStop(static_cast<int>(groups_.tableHighlight(i)));
    }
    if (groups_.hasChoice()) {
        const auto& hand = t.OwnCards[0];
        const auto slot = static_cast<std::size_t>(groups_.chosenSlot());
        if (slot < hand.size() && hand[slot] >= 0 && hand[slot] < 52)
            t.CardsImage[static_cast<std::size_t>(hand[slot])]->Mode = static_cast<int>(groups_.chosenMode());
    }
}

void HumanMove::ClickOnCard(Card& card) {
    if (!table_.isVisible())
        return;
    auto& t = table_.context().table;
    const std::string mode = t.MainMode;
    if ((mode == TableMode::WaitForClick || mode == TableMode::TakeCards) && card.Mode == 0) {
        table_.controls().Ok6Button.gotoAndStop(2);
        CancelSelect6Function(false);
        card.Mode = 10;
        card.Mask->gotoAndStop(2);
        t.PlayerDropId = card.DropId;
        groups_.choose(card.DropId, card.Id);
        hideHint();
        t.MainMode = TableMode::TakeCards;
        return;
    }
    if (mode == TableMode::TakeCards && card.Mode == 8) {
        const int index = tableIndexOf(card);
        if (index < 0)
            return;
        groups_.tapTableCard(index);
        mirrorTable();
        hideHint();
        return;
    }
    if (mode == TableMode::TakeCards && card.Mode == 20 && card.Mask->currentFrame() == 2) {
        groups_.tapPendingHighlight(tableIndexOf(card));
        mirrorTable();
        hideHint();
        return;
    }
    if (mode == TableMode::WaitForClick && (card.Mode == 8 || card.Mode == 1 || card.Mode == 9))
        showHint();
}

void HumanMove::CancelSelect6Function(bool tapped) {
    if (noChoiceShown()) {
        showHint();
        return;
    }
    hideHint();
    auto& t = table_.context().table;
    if (blocksChoice(t.MainMode))
        return;
    if (tapped)
        table_.controls().Ok6Button.gotoAndStop(1);
    // Table cards first, so a table card of a completed group (Mode 30) is freed, not sent to the hand.
    for (const int pos : t.TableCards) {
        Card& c = *t.CardsImage[static_cast<std::size_t>(pos)];
        if (c.Mode > 8) {
            c.Mode = 8;
            c.Mask->gotoAndStop(1);
        }
    }
    for (auto* c : t.CardsImage)
        if (c->Mode == 10 || c->Mode == 30) {
            c->Mode = 0;
            c->Mask->gotoAndStop(1);
        }
    groups_.cancel();
    t.MainMode = TableMode::WaitForClick;
}

void HumanMove::Ok6Function() {
    if (noChoiceShown()) {
        showHint();
        return;
    }
    hideHint();
    auto& t = table_.context().table;
    if (blocksChoice(t.MainMode))
        return;
    const auto& hand = t.OwnCards[0];
    const auto slot = static_cast<std::size_t>(t.PlayerDropId);
    if (slot >= hand.size() || hand[slot] < 0 || hand[slot] >= 52)
        return;
    t.MainMode = TableMode::FinishedMove;
    groups_.confirm();
    for (const int pos : t.TableCards) {
        Card& c = *t.CardsImage[static_cast<std::size_t>(pos)];
        c.Mode = c.Mode == 30 ? 90 : 8;
        c.Mask->gotoAndStop(1);
    }
    Card& played = *t.CardsImage[static_cast<std::size_t>(hand[slot])];
    if (played.Mode == 30)
        played.Mode = 90;
    played.Mask->gotoAndStop(1);
    ContinuePlayerMove();
}

void HumanMove::ContinuePlayerMove() {
    auto& ctx = table_.context();
    auto& t = ctx.table;
    if (t.MainMode != TableMode::FinishedMove)
        return;
    table_.controls().Ok6Button.gotoAndStop(1);
    auto& hand = t.OwnCards[0];
    const auto slot = static_cast<std::size_t>(t.PlayerDropId);
    const int position = hand[slot];
    hand[slot] = -1;
    Card& c = *t.CardsImage[static_cast<std::size_t>(position)];
    c.bringToFront();
    TableLayout::FindTargetPositions(ctx);
    c.setRotation(0);
    const double dx = (t.TargetX - c.x()) / kSteps;
    const double dy = (t.TargetY - c.y()) / kSteps;
    const double dr = t.TargetRot / kSteps;
    ctx.sounds.CardSound6.play();
    fly(position, 0, dx, dy, dr);
}

void HumanMove::fly(int position, int step, double dx, double dy, double dr) {
    auto& ctx = table_.context();
    Card& c = *ctx.table.CardsImage[static_cast<std::size_t>(position)];
    c.setPosition(c.x() + dx, c.y() + dy);
    c.setRotation(c.rotation() + dr);
    if (step + 1 < kSteps) {
        table_.steps().After(StepDelay::ms(ctx.app.settings, kFlightBase), TableMode::FinishedMove,
                             [this, position, step, dx, dy, dr] { fly(position, step + 1, dx, dy, dr); });
        return;
    }
    c.setPosition(ctx.table.TargetX, ctx.table.TargetY);
    c.setRotation(ctx.table.TargetRot);
    landed(position);
}

void HumanMove::landed(int position) {
    auto& ctx = table_.context();
    auto& t = ctx.table;
    t.TableCards.push_back(position);
    const double pause = StepDelay::ms(ctx.app.settings, kLandBase) + kLandPauseMs;
    table_.steps().After(pause, TableMode::FinishedMove, [this, position] {
        auto& r = table_.context();
        auto& tt = r.table;
        const Card& played = *tt.CardsImage[static_cast<std::size_t>(position)];
        if (played.Mode == 90) {
            tt.LastPlayerHand = 0;
            r.sounds.CardSound3.play();
            slide(0);
            return;
        }
        for (const int pos : tt.TableCards)
            tt.CardsImage[static_cast<std::size_t>(pos)]->Mode = 8;
        table_.commentary().CommentPlayerMove(0);
        table_.steps().After(StepDelay::ms(r.app.settings, kSlideBase), TableMode::FinishedMove,
                             [this] { finish(); });
    });
}

void HumanMove::slide(int step) {
    auto& ctx = table_.context();
    auto& t = ctx.table;
    for (const int pos : t.TableCards) {
        Card& c = *t.CardsImage[static_cast<std::size_t>(pos)];
        if (c.Mode == 90)
            c.setY(c.y() + kSlideStep);
    }
    if (step + 1 < kSteps) {
        table_.steps().After(StepDelay::ms(ctx.app.settings, kSlideBase), TableMode::FinishedMove,
                             [this, step] { slide(step + 1); });
        return;
    }
    booked();
}

void HumanMove::booked() {
    auto& ctx = table_.context();
    auto& t = ctx.table;
    std::vector<int> kept;
    int score = 0;
    for (const int pos : t.TableCards) {
        Card& c = *t.CardsImage[static_cast<std::size_t>(pos)];
        if (c.Mode != 90) {
            kept.push_back(pos);
            continue;
        }
        score += rules::CommentScore::ofCard(c.Id);
        table_.score().AddPoints(0, rules::Card::points(c.Id));
    }
    table_.commentary().CommentPlayerMove(score);
    t.TableCards = kept;
    for (const int pos : kept)
        t.CardsImage[static_cast<std::size_t>(pos)]->Mode = 8;
    if (kept.empty()) {
        table_.score().AddTabla(0);
        table_.commentary().PlayerSayTabla();
    }
    table_.steps().After(StepDelay::ms(ctx.app.settings, kSlideBase), TableMode::FinishedMove,
                         [this] { finish(); });
}

void HumanMove::finish() {
    TableLayout::FindTargetPositions(table_.context());
    table_.deal().EndMove(0, false);
}

} // namespace table
