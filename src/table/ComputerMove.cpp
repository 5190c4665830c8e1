#include "table/ComputerMove.h"

#include "base/AppContext.h"
#include "base/MatchSettings.h"
#include "base/SettingsState.h"
#include "base/Sounds.h"
#include "platform/Clip.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "table/Card.h"
#include "table/DealCycle.h"
#include "table/MainMode.h"
#include "table/ScoreBoard.h"
#include "table/StepDelay.h"
#include "table/TableCommentary.h"
#include "table/TableContext.h"
#include "table/TableLayout.h"
#include "table/TableState.h"
#include "table/TableSteps.h"
#include "table/TwoPlayerTableScreen.h"
#include "table/rules/CaptureLimits.h"
#include "table/rules/CaptureSearch.h"
#include "table/rules/Card.h"
#include "table/rules/CommentScore.h"
#include "table/rules/Intelligence.h"

namespace table {

namespace {
constexpr int kSteps = 10;
}

double ComputerMove::stepMs() const {
    return StepDelay::ms(table_.context().app.settings, kStepBase);
}

platform::Clip* ComputerMove::hand(int seat) const {
    return seat >= 0 && seat < 4 ? table_.context().table.HandPlayer[static_cast<std::size_t>(seat)]
                                 : nullptr;
}

platform::Clip* ComputerMove::thumb(int seat) const {
    return seat >= 0 && seat < 4 ? table_.context().table.HandPlayerThumb[static_cast<std::size_t>(seat)]
                                 : nullptr;
}

Card& ComputerMove::card(int position) const {
    return *table_.context().table.CardsImage[static_cast<std::size_t>(position)];
}

void ComputerMove::RobotMoveNow(int seat) {
    auto& ctx = table_.context();
    auto& t = ctx.table;
    if (t.MainMode != MainMode::Robot || seat < 1 || seat > 3)
        return;
    const auto& own = t.OwnCards[static_cast<std::size_t>(seat)];
    const int slot =
        rules::Intelligence::pickSlotFromDeck(t.Cards, own, t.TableCards, ctx.match.CurrentTournamentLevelId,
                                              ctx.match.ZumbelOnlineId, ctx.app.rt.random);
    if (slot < 0 || static_cast<std::size_t>(slot) >= own.size() || own[static_cast<std::size_t>(slot)] < 0)
        return;
    move_ = Move{};
    move_.seat = seat;
    move_.slot = slot;
    move_.position = own[static_cast<std::size_t>(slot)];
    Card& c = card(move_.position);
    c.Mode = rules::CardMode::Chosen;

    auto& screen = table_.container();
    if (auto* h = hand(seat)) {
        screen.addChild(*h);
        h->setPosition(c.x(), c.y());
        h->setRotation(0);
    }
    c.gotoAndStop(rules::Card::faceFrame(c.Id, ctx.app.settings.DeckId));
    c.bringToFront();
    if (auto* th = thumb(seat)) {
        screen.addChild(*th);
        th->setPosition(c.x(), c.y());
    }

    const double startX = c.x();
    const double startY = c.y();
    TableLayout::FindTargetPositions(ctx);
    move_.dx = (t.TargetX - startX) / kSteps;
    move_.dy = (t.TargetY - startY) / kSteps;
    move_.dr = t.TargetRot / kSteps;
    ctx.sounds.CardSound5.play();
    fly(0);
}

void ComputerMove::fly(int step) {
    auto& t = table_.context().table;
    Card& c = card(move_.position);
    const double x = c.x() + move_.dx;
    const double y = c.y() + move_.dy;
    c.setPosition(x, y);
    c.setRotation(c.rotation() + move_.dr);
    if (auto* h = hand(move_.seat))
        h->setPosition(x, y);
    if (auto* th = thumb(move_.seat))
        th->setPosition(x, y);
    if (step + 1 < kSteps) {
        table_.steps().After(stepMs(), MainMode::Robot, [this, step] { fly(step + 1); });
        return;
    }
    c.setPosition(t.TargetX, t.TargetY);
    c.setRotation(t.TargetRot);
    table_.steps().After(kLandPauseMs, MainMode::Robot, [this] { handBack(0); });
}

void ComputerMove::handBack(int step) {
    if (auto* h = hand(move_.seat))
        h->setY(h->y() - move_.dy);
    if (auto* th = thumb(move_.seat))
        th->setY(th->y() - move_.dy);
    if (step + 1 < kSteps) {
        table_.steps().After(stepMs(), MainMode::Robot, [this, step] { handBack(step + 1); });
        return;
    }
    table_.steps().After(stepMs(), MainMode::Robot, [this] { search(); });
}

void ComputerMove::search() {
    auto& ctx = table_.context();
    auto& t = ctx.table;
    std::vector<int> numbers;
    std::uint64_t freeMask = 0;
    for (std::size_t i = 0; i < t.TableCards.size(); ++i) {
        const Card& c = card(t.TableCards[i]);
        numbers.push_back(c.Id);
        if (c.Mode == rules::CardMode::FreeOnTable && i < 64)
            freeMask |= std::uint64_t{1} << i;
    }
    Card& played = card(move_.position);
    const auto result = rules::CaptureSearch::run(
        played.Id, numbers, rules::CaptureLimits::twoPlayer(ctx.match.CurrentTournamentLevelId), freeMask);
    for (std::size_t i = 0; i < t.TableCards.size() && i < 64; ++i)
        if (result.marked & (std::uint64_t{1} << i))
            card(t.TableCards[i]).Mode = rules::CardMode::InGroup;
    if (result.takes())
        played.Mode = rules::CardMode::InGroup;

    t.TableCards.push_back(move_.position);
    t.OwnCards[static_cast<std::size_t>(move_.seat)][static_cast<std::size_t>(move_.slot)] = -1;

    if (played.Mode != rules::CardMode::InGroup) {
        table_.commentary().CommentRobotMove(0);
        played.Mode = rules::CardMode::FreeOnTable;
        table_.steps().After(stepMs(), MainMode::Robot, [this] { table_.deal().EndMove(move_.seat, true); });
        return;
    }

    auto* hands = t.RobotTwoHands;
    bool anyLeft = false;
    bool anyRight = false;
    for (const int pos : t.TableCards) {
        Card& c = card(pos);
        if (c.Mode != rules::CardMode::InGroup)
            continue;
        c.Mask->gotoAndStop(2);
        (c.x() < kHandsX ? anyLeft : anyRight) = true;
    }
    move_.handsDy = (kHandsDownY - kHandsTopY) / kSteps;
    if (hands) {
        table_.container().addChild(*hands);
        hands->setPosition(kHandsX, kHandsTopY);
        hands->gotoAndStop(anyLeft && !anyRight ? 2 : anyRight && !anyLeft ? 3 : 1);
    }
    table_.steps().After(kHandsPauseMs, MainMode::Robot, [this] { handsCome(0); });
}

void ComputerMove::handsCome(int step) {
    auto& ctx = table_.context();
    auto& t = ctx.table;
    if (auto* hands = t.RobotTwoHands)
        hands->setY(hands->y() + move_.handsDy);
    if (step + 1 < kSteps) {
        table_.steps().After(stepMs(), MainMode::Robot, [this, step] { handsCome(step + 1); });
        return;
    }
    if (auto* hands = t.RobotTwoHands)
        hands->setY(kHandsDownY);
    int score = 0;
    for (const int pos : t.TableCards) {
        Card& c = card(pos);
        if (c.Mode != rules::CardMode::InGroup)
            continue;
        c.Mode = rules::takenMode(move_.seat);
        score += rules::CommentScore::ofCard(c.Id);
        table_.score().AddPoints(move_.seat, rules::Card::points(c.Id));
    }
    table_.commentary().CommentRobotMove(score);
    ctx.sounds.CardSound3.play();
    table_.steps().After(stepMs(), MainMode::Robot, [this] { handsGo(0); });
}

void ComputerMove::handsGo(int step) {
    auto& ctx = table_.context();
    auto& t = ctx.table;
    const rules::CardMode taken = rules::takenMode(move_.seat);
    if (auto* hands = t.RobotTwoHands)
        hands->setY(hands->y() - move_.handsDy);
    for (const int pos : t.TableCards) {
        Card& c = card(pos);
        if (c.Mode == taken)
            c.setY(c.y() - move_.handsDy);
    }
    if (step + 1 < kSteps) {
        table_.steps().After(stepMs(), MainMode::Robot, [this, step] { handsGo(step + 1); });
        return;
    }
    std::vector<int> kept;
    for (const int pos : t.TableCards)
        if (card(pos).Mode != taken)
            kept.push_back(pos);
    t.TableCards = kept;
    t.LastPlayerHand = move_.seat;
    if (kept.empty()) {
        table_.score().AddTabla(move_.seat);
        table_.commentary().SayTabla();
    }
    table_.steps().After(stepMs(), MainMode::Robot, [this] { table_.deal().EndMove(move_.seat, true); });
}

} // namespace table
