/*
 * Tracks one turn's selection as bit masks over the table: a tap moves a free card into the
 * pending mask, and a fitting pending set moves on as a whole into the grouped mask, so the two
 * never overlap. The table is set first, and taps count only once a hand card is chosen.
 * Confirming hands out the grouped mask and clears the choice, but the table cards stay until the
 * next setTable().
 */
#include "table/rules/PendingGroups.h"

#include "table/rules/CaptureRule.h"
#include "table/rules/Card.h"

namespace rules {

namespace {
// The 64-bit one is needed because table indices run to 51.
constexpr std::uint64_t bit(int i) {
    return std::uint64_t{1} << i;
}
} // namespace

bool PendingGroups::setTable(std::span<const int> tableCards) {
    clearChoice();
    size_ = 0;
    if (tableCards.size() > static_cast<std::size_t>(kMaxTableCards))
        return false;
    for (int card : tableCards)
        if (!Card::isValid(card))
            return false;
    for (int card : tableCards)
        table_[size_++] = card;
    return true;
}

bool PendingGroups::choose(int handSlot, int playedCard) {
    // Refused before anything is cleared, so a bad call leaves the earlier choice and its groups
    // standing.
    if (!Card::isValid(playedCard) || handSlot < 0 || handSlot >= kHandSlots)
        return false;
    clearChoice();
    slot_ = handSlot;
    played_ = playedCard;
    return true;
}

PendingGroups::Tap PendingGroups::tapTableCard(int index) {
    if (!hasChoice())
        return Tap::NoChoice;
    if (!inTable(index) || ((pending_ | grouped_) & bit(index)))
        return Tap::Ignored;
    pending_ |= bit(index);
    int sum = 0;
    bool hasAce = false;
    for (int i = 0; i < size_; ++i) {
        if (pending_ & bit(i)) {
            sum += Card::value(table_[i]);
            hasAce = hasAce || Card::isAce(table_[i]);
        }
    }
    if (!CaptureRule::fits(Card::value(played_), sum, hasAce))
        return Tap::Pending;
    grouped_ |= pending_;
    // Cannot overrun: each group uses up at least one free card, and the table holds at most 52.
    groups_[groupCount_++] = pending_;
    pending_ = 0;
    return Tap::Locked;
}

bool PendingGroups::tapPendingHighlight(int index) {
    if (!hasChoice() || !inTable(index) || !(pending_ & bit(index)))
        return false;
    pending_ = 0;
    return true;
}

void PendingGroups::cancel() {
    clearChoice();
}

std::optional<PendingGroups::Move> PendingGroups::confirm() {
    if (!hasChoice())
        return std::nullopt;
    // Copied before clearChoice() wipes the fields; cards still pending are left out.
    Move move{slot_, played_, grouped_};
    clearChoice();
    return move;
}

CardMode PendingGroups::tableMode(int index) const {
    if (inTable(index) && (grouped_ & bit(index)))
        return CardMode::InGroup;
    if (inTable(index) && (pending_ & bit(index)))
        return CardMode::Pending;
    return CardMode::FreeOnTable;
}

CardHighlight PendingGroups::tableHighlight(int index) const {
    switch (tableMode(index)) {
    case CardMode::InGroup:
        return CardHighlight::Completed;
    case CardMode::Pending:
        return CardHighlight::Selected;
    default:
        return CardHighlight::None;
    }
}

void PendingGroups::clearChoice() {
    slot_ = -1;
    played_ = -1;
    pending_ = 0;
    grouped_ = 0;
    groupCount_ = 0;
}

} // namespace rules
