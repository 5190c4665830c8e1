/*
 * Carries the human's move from the first tap to the end of the move. Taps go to the group model,
 * mirrorTable copies its answer to the card objects, and Ok turns those modes into taken or free.
 * A chain of timed steps then takes over: the flight, the landing, for a capture the slide and the
 * booking, and finish. MainMode guards the whole path: a choice moves it from WaitForClick to
 * TakeCards, and OK to FinishedMove, under which the timed steps are armed and further taps change
 * no card.
 */
#include "table/HumanMove.h"

#include "base/AppContext.h"
#include "base/SettingsState.h"
#include "base/Sounds.h"
#include "platform/Clip.h"
#include "table/Card.h"
#include "table/DealCycle.h"
#include "table/MainMode.h"
#include "table/ScoreBoard.h"
#include "table/StepDelay.h"
#include "table/TableCommentary.h"
#include "table/TableContext.h"
#include "table/TableLayout.h"
#include "table/TableScreen.h"
#include "table/TableState.h"
#include "table/TableSteps.h"
#include "table/rules/Card.h"
#include "table/rules/CommentScore.h"

#include <vector>

namespace table {

namespace {
// Shared by the flight and the slide, so a change alters both how long they last and how far taken
// cards travel: 10 steps of 50 move them 500 down.
constexpr int kSteps = 10;

// FinishedMove is listed so that a second OK, or a Cancel during the flight, cannot restart or
// undo a move already under way.
bool blocksChoice(MainMode mode) {
    return mode == MainMode::Mixing || mode == MainMode::Robot || mode == MainMode::Player ||
           mode == MainMode::FinishedMove;
}
} // namespace

// TableCards holds positions in CardsImage, while the model is given the cards' Ids. They are
// passed in table order, so index i in the model is the card at TableCards[i]; mirrorTable and
// tableIndexOf depend on that match.
void HumanMove::BeginTurn() {
    std::vector<int> numbers;
    const auto& t = table_.context().table;
    for (const int pos : t.TableCards)
        numbers.push_back(t.CardsImage[static_cast<std::size_t>(pos)]->Id);
    groups_.setTable(numbers);
}

// OK stands on frame 1 until a hand card is chosen and on frame 2 after that. Both the frame and
// the mode count, because ClickOnCard changes the frame while the mode is still WaitForClick.
bool HumanMove::noChoiceShown() const {
    return table_.play().ok.currentFrame() == 1 && table_.context().table.MainMode == MainMode::WaitForClick;
}

void HumanMove::showHint() {
    auto& hint = table_.play().hint;
    hint.bringToFront();
    hint.gotoAndStop(2);
}

void HumanMove::hideHint() {
    table_.play().hint.gotoAndStop(1);
}

// Compares addresses, not Ids, and gives -1 for a card that is not on the table.
int HumanMove::tableIndexOf(const Card& card) const {
    const auto& t = table_.context().table;
    for (std::size_t i = 0; i < t.TableCards.size(); ++i)
        if (t.CardsImage[static_cast<std::size_t>(t.TableCards[i])] == &card)
            return static_cast<int>(i);
    return -1;
}

void HumanMove::mirrorTable() {
    auto& t = table_.context().table;
    // The smaller of the two sizes bounds the loop, so neither list is read past its end if they
    // differ.
    const int n = std::min(static_cast<int>(t.TableCards.size()), groups_.tableSize());
    for (int i = 0; i < n; ++i) {
        Card& c = *t.CardsImage[static_cast<std::size_t>(t.TableCards[static_cast<std::size_t>(i)])];
        c.Mode = groups_.tableMode(i);
        c.Mask->gotoAndStop(static_cast<int>(groups_.tableHighlight(i)));
    }
    // The chosen hand card is mirrored as well, because Ok reads its Mode to tell a capture from a
    // card that is just laid down.
    if (groups_.hasChoice()) {
        const auto& hand = t.OwnCards[0];
        const auto slot = static_cast<std::size_t>(groups_.chosenSlot());
        if (slot < hand.size() && hand[slot] >= 0 && hand[slot] < 52)
            t.CardsImage[static_cast<std::size_t>(hand[slot])]->Mode = groups_.chosenMode();
    }
}

// What a tap does depends on MainMode and the card's Mode together. Tapping the chosen card again
// does nothing, since its Mode is no longer InHand0; tapping another hand card replaces the choice
// and drops the groups built so far.
void HumanMove::ClickOnCard(Card& card) {
    if (!table_.isVisible())
        return;
    auto& t = table_.context().table;
    const MainMode mode = t.MainMode;
    if ((mode == MainMode::WaitForClick || mode == MainMode::TakeCards) &&
        card.Mode == rules::CardMode::InHand0) {
        // OK must go to frame 2 before CancelSelect runs. On frame 1 in WaitForClick, CancelSelect
        // would show the hint and return without clearing anything. It also sets WaitForClick, so
        // TakeCards has to be set after it.
        table_.play().ok.gotoAndStop(2);
        CancelSelect(false);
        card.Mode = rules::CardMode::Chosen;
        card.Mask->gotoAndStop(2);
        t.PlayerDropId = card.DropId;
        groups_.choose(card.DropId, card.Id);
        hideHint();
        t.MainMode = MainMode::TakeCards;
        return;
    }
    if (mode == MainMode::TakeCards && card.Mode == rules::CardMode::FreeOnTable) {
        const int index = tableIndexOf(card);
        if (index < 0)
            return;
        groups_.tapTableCard(index);
        mirrorTable();
        hideHint();
        return;
    }
    if (mode == MainMode::TakeCards && card.Mode == rules::CardMode::Pending &&
        card.Mask->currentFrame() == 2) {
        groups_.tapPendingHighlight(tableIndexOf(card));
        mirrorTable();
        hideHint();
        return;
    }
    // A free table card, a stock card or a card in any computer seat's hand asks for a hand card first.
    const bool computerHand = rules::isHandMode(card.Mode) && card.Mode != rules::CardMode::InHand0 &&
                              rules::seatOf(card.Mode) < table_.seats();
    if (mode == MainMode::WaitForClick &&
        (card.Mode == rules::CardMode::FreeOnTable || card.Mode == rules::CardMode::InStock || computerHand))
        showHint();
}

void HumanMove::CancelSelect(bool tapped) {
    if (noChoiceShown()) {
        showHint();
        return;
    }
    hideHint();
    auto& t = table_.context().table;
    if (blocksChoice(t.MainMode))
        return;
    // When a new hand card is being chosen, ClickOnCard has just put OK on frame 2, and it has to
    // stay there.
    if (tapped)
        table_.play().ok.gotoAndStop(1);
    // Table cards first, so a table card of a completed group (Mode 30) is freed, not sent to the hand.
    for (const int pos : t.TableCards) {
        Card& c = *t.CardsImage[static_cast<std::size_t>(pos)];
        if (rules::toInt(c.Mode) > rules::toInt(rules::CardMode::FreeOnTable)) {
            c.Mode = rules::CardMode::FreeOnTable;
            c.Mask->gotoAndStop(1);
        }
    }
    // Returns the chosen card to the hand even when a completed group had already changed its Mode
    // from Chosen to InGroup.
    for (auto* c : t.CardsImage)
        if (c->Mode == rules::CardMode::Chosen || c->Mode == rules::CardMode::InGroup) {
            c->Mode = rules::CardMode::InHand0;
            c->Mask->gotoAndStop(1);
        }
    groups_.cancel();
    t.MainMode = MainMode::WaitForClick;
}

void HumanMove::Ok() {
    if (noChoiceShown()) {
        showHint();
        return;
    }
    hideHint();
    auto& t = table_.context().table;
    if (blocksChoice(t.MainMode))
        return;
    const auto& hand = t.OwnCards[0];
    // A negative PlayerDropId becomes a huge unsigned number here, so the size check below turns
    // it away too.
    const auto slot = static_cast<std::size_t>(t.PlayerDropId);
    if (slot >= hand.size() || hand[slot] < 0 || hand[slot] >= 52)
        return;
    // ContinuePlayerMove returns at once in any other mode, so this must be set before it is
    // called.
    t.MainMode = MainMode::FinishedMove;
    groups_.confirm();
    for (const int pos : t.TableCards) {
        Card& c = *t.CardsImage[static_cast<std::size_t>(pos)];
        // Only cards in a completed group are taken. With two cards InGroup and one still Pending,
        // the two become Taken0 and the third goes back to FreeOnTable.
        c.Mode = c.Mode == rules::CardMode::InGroup ? rules::CardMode::Taken0 : rules::CardMode::FreeOnTable;
        c.Mask->gotoAndStop(1);
    }
    Card& played = *t.CardsImage[static_cast<std::size_t>(hand[slot])];
    if (played.Mode == rules::CardMode::InGroup)
        played.Mode = rules::CardMode::Taken0;
    played.Mask->gotoAndStop(1);
    ContinuePlayerMove();
}

void HumanMove::ContinuePlayerMove() {
    auto& ctx = table_.context();
    auto& t = ctx.table;
    if (t.MainMode != MainMode::FinishedMove)
        return;
    table_.play().ok.gotoAndStop(1);
    auto& hand = t.OwnCards[0];
    const auto slot = static_cast<std::size_t>(t.PlayerDropId);
    const int position = hand[slot];
    // The slot is marked empty rather than erased, so the other hand cards keep the slot numbers
    // their DropId refers to.
    hand[slot] = -1;
    Card& c = *t.CardsImage[static_cast<std::size_t>(position)];
    c.bringToFront();
    TableLayout::FindTargetPositions(ctx, table_.seats());
    // The turn is spread from zero, so the card must start unrotated: a target of 90 adds 9 a step
    // and arrives at 90 after ten.
    c.setRotation(0);
    const double dx = (t.TargetX - c.x()) / kSteps;
    const double dy = (t.TargetY - c.y()) / kSteps;
    const double dr = t.TargetRot / kSteps;
    ctx.sounds.CardSound6.play();
    fly(position, 0, dx, dy, dr);
}

// The first step runs at once and nine timed ones follow. A card going from x 100 to 400 has dx 30
// and stands at 130 after the first call. Each step adds to the clip's current place, so nothing
// else may move the card meanwhile.
void HumanMove::fly(int position, int step, double dx, double dy, double dr) {
    auto& ctx = table_.context();
    Card& c = *ctx.table.CardsImage[static_cast<std::size_t>(position)];
    c.setPosition(c.x() + dx, c.y() + dy);
    c.setRotation(c.rotation() + dr);
    if (step + 1 < kSteps) {
        table_.steps().After(StepDelay::ms(ctx.app.settings, kFlightBase), MainMode::FinishedMove,
                             [this, position, step, dx, dy, dr] { fly(position, step + 1, dx, dy, dr); });
        return;
    }
    // Sets the exact target, since ten added fractions can miss it slightly. The target is read
    // again from the table state, so it must not be recalculated during the flight.
    c.setPosition(ctx.table.TargetX, ctx.table.TargetY);
    c.setRotation(ctx.table.TargetRot);
    landed(position);
}

void HumanMove::landed(int position) {
    auto& ctx = table_.context();
    auto& t = ctx.table;
    // From here on the played card counts as a table card: slide and booked treat it like the
    // captured ones, and a card laid down simply stays in the list.
    t.TableCards.push_back(position);
    const double pause = StepDelay::ms(ctx.app.settings, kLandBase) + table_.seating().humanLandPauseMs;
    table_.steps().After(pause, MainMode::FinishedMove, [this, position] {
        auto& r = table_.context();
        auto& tt = r.table;
        const Card& played = *tt.CardsImage[static_cast<std::size_t>(position)];
        if (played.Mode == rules::CardMode::Taken0) {
            tt.LastPlayerHand = 0;
            r.sounds.CardSound3.play();
            slide(0);
            return;
        }
        for (const int pos : tt.TableCards)
            tt.CardsImage[static_cast<std::size_t>(pos)]->Mode = rules::CardMode::FreeOnTable;
        table_.commentary().CommentPlayerMove(0);
        table_.steps().After(StepDelay::ms(r.app.settings, kSlideBase), MainMode::FinishedMove,
                             [this] { finish(); });
    });
}

void HumanMove::slide(int step) {
    auto& ctx = table_.context();
    auto& t = ctx.table;
    for (const int pos : t.TableCards) {
        Card& c = *t.CardsImage[static_cast<std::size_t>(pos)];
        if (c.Mode == rules::CardMode::Taken0)
            c.setY(c.y() + kSlideStep);
    }
    if (step + 1 < kSteps) {
        table_.steps().After(StepDelay::ms(ctx.app.settings, kSlideBase), MainMode::FinishedMove,
                             [this, step] { slide(step + 1); });
        return;
    }
    booked();
}

// Splits the table into taken and kept. The first list holds Ids for the score, the second
// positions for TableCards. If three of four cards, the played one included, are Taken0, three Ids
// are booked, one position stays, and there is no tabla.
void HumanMove::booked() {
    auto& ctx = table_.context();
    auto& t = ctx.table;
    std::vector<int> kept;
    std::vector<int> taken;
    for (const int pos : t.TableCards) {
        const Card& c = *t.CardsImage[static_cast<std::size_t>(pos)];
        if (c.Mode == rules::CardMode::Taken0)
            taken.push_back(c.Id);
        else
            kept.push_back(pos);
    }
    table_.score().BookCards(0, taken);
    table_.commentary().CommentPlayerMove(rules::CommentScore::ofCapture(taken));
    t.TableCards = kept;
    for (const int pos : kept)
        t.CardsImage[static_cast<std::size_t>(pos)]->Mode = rules::CardMode::FreeOnTable;
    // Only a capture leads here and the played card is among the taken, so an empty list means the
    // capture cleared the table.
    if (kept.empty()) {
        table_.score().BookTabla(0);
        sayTabla();
    }
    table_.steps().After(StepDelay::ms(ctx.app.settings, kSlideBase), MainMode::FinishedMove,
                         [this] { finish(); });
}

void HumanMove::sayTabla() {
    const double ms = table_.seating().humanTablaRemarkMs;
    if (ms <= 0) {
        table_.commentary().PlayerSayTabla();
        return;
    }
    // No mode is passed, unlike the steps armed under FinishedMove, because the remark may come
    // due after finish() has ended the move. By then the table may no longer be shown, hence the
    // check.
    table_.steps().AfterInDeal(ms, [this] {
        if (table_.isVisible())
            table_.commentary().PlayerSayTabla();
    });
}

void HumanMove::finish() {
    TableLayout::FindTargetPositions(table_.context(), table_.seats());
    table_.deal().EndMove(0, false);
}

} // namespace table
