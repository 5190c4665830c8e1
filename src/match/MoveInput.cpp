/*
 * MainModeMulti drives the input: choosing a hand card moves it from WaitForClick to TakeCards,
 * and OK moves it on to FinishedMove, which shuts out further taps. The group model holds the
 * choice and mirrorTable copies it onto the card objects. captureString later reads the taken
 * cards from those objects, so a change to the groups counts only once it is mirrored. The
 * finished move leaves through SendMove or, against a computer opponent, runs through
 * OkButtonStep2 into AfterServerContinue.
 */
#include "match/MoveInput.h"

#include "base/MatchSettings.h"
#include "match/MatchContext.h"
#include "match/MatchState.h"
#include "platform/Clip.h"
#include "table/Card.h"
#include "table/TableContext.h"
#include "table/TableState.h"

#include <vector>

namespace match {

namespace {
// Frames of the OK button. The idle frame is also read back: together with WaitForClick it tells
// noChoiceShown that nothing is chosen.
constexpr int kOkIdle = 1;
constexpr int kOkChosen = 2;
constexpr int kOkSent = 31;
constexpr int kClockIdle = 10;

// Gives null both for a getter that was never set and for a control that is not built, so callers
// need one test.
platform::Clip* get(const std::function<platform::Clip*()>& f) {
    return f ? f() : nullptr;
}
} // namespace

MoveInput::MoveInput(MatchContext& ctx, Screen screen) : ctx_(ctx), screen_(std::move(screen)) {}

platform::Clip* MoveInput::ok() const {
    return get(screen_.OkMultiButton);
}

// A missing button counts as idle, so without one the mode alone decides.
bool MoveInput::noChoiceShown() const {
    auto* button = ok();
    return (!button || button->currentFrame() == kOkIdle) &&
           ctx_.state.MainModeMulti == MatchMode::WaitForClick;
}

bool MoveInput::blocked() const {
    const MatchMode m = ctx_.state.MainModeMulti;
    return m != MatchMode::WaitForClick && m != MatchMode::TakeCards;
}

void MoveInput::showHint() {
    if (auto* hint = get(screen_.ClickToTheCard)) {
        hint->bringToFront();
        hint->gotoAndPlay(2);
    }
}

void MoveInput::hideHint() {
    if (auto* hint = get(screen_.ClickToTheCard))
        hint->gotoAndStop(1);
}

// Checks the place, the slot and the stored position in turn, so any result from 0 to 51 can index
// CardsImage directly. A slot already played holds -1 and gives -1.
int MoveInput::ownCardAt(int slot) const {
    const int place = ctx_.state.OwnMatchPlace;
    if (place < 0 || place > 1 || slot < 0)
        return -1;
    const auto& hand = ctx_.table.table.OwnCards[static_cast<std::size_t>(place)];
    if (static_cast<std::size_t>(slot) >= hand.size())
        return -1;
    const int pos = hand[static_cast<std::size_t>(slot)];
    return pos >= 0 && pos < 52 ? pos : -1;
}

// Besides the Mode, the card's DropId must lead back through the hand to this very object. A card
// already chosen carries another Mode and fails the first test, so tapping it again does not
// choose it anew.
bool MoveInput::isOwnHandCard(const table::Card& card) const {
    if (card.Mode != rules::handMode(ctx_.state.OwnMatchPlace) || ctx_.state.OwnMatchPlace < 0)
        return false;
    const int pos = ownCardAt(card.DropId);
    return pos >= 0 && ctx_.table.table.CardsImage[static_cast<std::size_t>(pos)] == &card;
}

// The result is an index into TableCards, not a deck position. The groups use the same index,
// because choose hands them the table in this order.
int MoveInput::tableIndexOf(const table::Card& card) const {
    const auto& t = ctx_.table.table;
    for (std::size_t i = 0; i < t.TableCards.size(); ++i) {
        const int pos = t.TableCards[i];
        if (pos >= 0 && pos < 52 && t.CardsImage[static_cast<std::size_t>(pos)] == &card)
            return static_cast<int>(i);
    }
    return -1;
}

void MoveInput::mirrorTable() {
    auto& t = ctx_.table.table;
    const int n = std::min(static_cast<int>(t.TableCards.size()), groups_.tableSize());
    for (int i = 0; i < n; ++i) {
        const int pos = t.TableCards[static_cast<std::size_t>(i)];
        if (pos < 0 || pos >= 52)
            continue;
        table::Card& c = *t.CardsImage[static_cast<std::size_t>(pos)];
        const auto highlight = groups_.tableHighlight(i);
        c.Mode = groups_.tableMode(i);
        c.Mask->gotoAndStop(static_cast<int>(highlight));
        if (highlight != rules::CardHighlight::None)
            c.Mask->bringToFront();
    }
    // The chosen hand card follows the model too, since its Mode can change as groups are built or
    // released.
    if (const int pos = ownCardAt(groups_.chosenSlot()); groups_.hasChoice() && pos >= 0)
        t.CardsImage[static_cast<std::size_t>(pos)]->Mode = groups_.chosenMode();
}

void MoveInput::choose(table::Card& card) {
    // The button must leave its idle frame before the cancel below. Otherwise noChoiceShown would
    // still hold in WaitForClick, and the cancel would show the hint and return without clearing
    // anything.
    if (auto* button = ok())
        button->gotoAndPlay(kOkChosen);
    // This resets earlier choices and the mode, so the new card's Mode, PlayerDropId and TakeCards
    // are set after it.
    CancelSelectMultiFunction(false);
    auto& t = ctx_.table.table;
    std::vector<int> numbers;
    // An invalid position still adds an entry, -1, so that the indexes of the numbers and of
    // TableCards stay equal.
    for (const int pos : t.TableCards)
        numbers.push_back(pos >= 0 && pos < 52 ? t.CardsImage[static_cast<std::size_t>(pos)]->Id : -1);
    groups_.setTable(numbers);
    groups_.choose(card.DropId, card.Id);
    card.Mode = rules::CardMode::Chosen;
    card.Mask->gotoAndStop(static_cast<int>(rules::CardHighlight::Selected));
    card.Mask->bringToFront();
    t.PlayerDropId = card.DropId;
    hideHint();
    ctx_.state.MainModeMulti = MatchMode::TakeCards;
}

void MoveInput::ClickOnCardMulti(table::Card& card) {
    const MatchMode mode = ctx_.state.MainModeMulti;
    if (blocked())
        return;
    // Tested before the table cards, so tapping another own card during TakeCards replaces the
    // choice.
    if (isOwnHandCard(card)) {
        choose(card);
        return;
    }
    if (mode == MatchMode::TakeCards && card.Mode == rules::CardMode::FreeOnTable) {
        const int index = tableIndexOf(card);
        if (index < 0 || !groups_.hasChoice())
            return;
        groups_.tapTableCard(index);
        hideHint();
        mirrorTable();
        return;
    }
    if (mode == MatchMode::TakeCards && card.Mode == rules::CardMode::Pending) {
        hideHint();
        groups_.tapPendingHighlight(tableIndexOf(card));
        mirrorTable();
        return;
    }
    const int opponent = ctx_.state.OpponentMatchPlace;
    if (mode == MatchMode::WaitForClick &&
        (card.Mode == rules::CardMode::FreeOnTable || card.Mode == rules::CardMode::InStock ||
         (opponent >= 0 && card.Mode == rules::handMode(opponent))))
        showHint();
}

void MoveInput::CancelSelectMultiFunction(bool tapped) {
    if (noChoiceShown()) {
        showHint();
        return;
    }
    hideHint();
    if (blocked())
        return;
    // choose passes false, which keeps the button on the frame it has just set.
    if (tapped)
        if (auto* button = ok())
            button->gotoAndStop(kOkIdle);
    if (screen_.CancelBeforeServerMove)
        screen_.CancelBeforeServerMove();
    groups_.cancel();
    ctx_.state.MainModeMulti = MatchMode::WaitForClick;
}

// Taking the cards at deck positions 3 and 17 gives "|3|17", in table order; a move without a
// capture gives an empty string.
std::string MoveInput::captureString() const {
    std::string out;
    const auto& t = ctx_.table.table;
    for (const int pos : t.TableCards)
        if (pos >= 0 && pos < 52 &&
            t.CardsImage[static_cast<std::size_t>(pos)]->Mode == rules::CardMode::InGroup)
            out += "|" + std::to_string(pos);
    return out;
}

void MoveInput::OkMultiFunction() {
    if (noChoiceShown()) {
        showHint();
        return;
    }
    hideHint();
    if (blocked() || ownCardAt(ctx_.table.table.PlayerDropId) < 0)
        return;
    auto& s = ctx_.state;
    s.ClockMode = ClockMode::Pause;
    // Set before the move goes out, so a second OK finds the input blocked.
    s.MainModeMulti = MatchMode::FinishedMove;
    if (auto* button = ok())
        button->gotoAndStop(kOkSent);
    // Must be built while the cards still carry InGroup: OkButtonStep2 clears the choices and then
    // restores the captures from this string.
    s.SendCardsMessage = captureString();
    groups_.confirm();
    if (ctx_.table.match.ZumbelOnlineId != -1)
        OkButtonStep2();
    else if (screen_.SendMove)
        screen_.SendMove(ctx_.table.table.PlayerDropId, s.SendCardsMessage);
}

void MoveInput::OkButtonStep2() {
    auto& s = ctx_.state;
    auto& t = ctx_.table.table;
    if (auto* clock = get(screen_.MainClock))
        clock->gotoAndStop(kClockIdle);
    if (screen_.CancelBeforeServerMove)
        screen_.CancelBeforeServerMove();
    const int played = ownCardAt(t.PlayerDropId);
    if (played < 0)
        return;
    s.CurrentMatchPlace = s.OwnMatchPlace;
    auto& card = *t.CardsImage[static_cast<std::size_t>(played)];
    card.Mode = rules::CardMode::Chosen;
    // The same reading as a relayed move's: "|a|b" lists the taken deck positions.
    s.NewReceivedCards.clear();
    const std::string& text = s.SendCardsMessage;
    // For "|3|17" the first bar yields an empty part, which is skipped; then come 3 and 17, and
    // the position after the end stops the loop.
    for (std::size_t at = 0; at < text.size();) {
        const auto bar = text.find('|', at);
        const auto end = bar == std::string::npos ? text.size() : bar;
        if (end > at)
            s.NewReceivedCards.push_back(std::stoi(text.substr(at, end - at)));
        at = end + 1;
    }
    for (const int pos : s.NewReceivedCards)
        if (pos >= 0 && pos < 52) {
            t.CardsImage[static_cast<std::size_t>(pos)]->Mode = rules::CardMode::InGroup;
            // The played card joins the group only if at least one table card is taken. Otherwise
            // it stays Chosen, and afterLanding treats the move as one without a capture.
            card.Mode = rules::CardMode::InGroup;
        }
    if (screen_.AfterServerContinue)
        screen_.AfterServerContinue();
}

bool MoveInput::AutomaticMove() {
    auto& s = ctx_.state;
    if (s.MainModeMulti == MatchMode::TakeCards) {
        OkMultiFunction();
        return true;
    }
    // A move is under way or not due, so nothing is played; false is kept for a hand without a
    // playable card.
    if (s.MainModeMulti != MatchMode::WaitForClick)
        return true;
    for (int slot = 0; slot < rules::PendingGroups::kHandSlots; ++slot) {
        const int pos = ownCardAt(slot);
        if (pos < 0)
            continue;
        auto& card = *ctx_.table.table.CardsImage[static_cast<std::size_t>(pos)];
        if (!isOwnHandCard(card))
            continue;
        choose(card);
        OkMultiFunction();
        return true;
    }
    return false;
}

} // namespace match
