#pragma once

#include "table/rules/CardHighlight.h"
#include "table/rules/CardMode.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace rules {

// The human's group building during one turn, free of any display: the table taps on a hand card and on
// table cards, and this model says what each card's state and highlight become. Table cards are addressed
// by their index in table order (bit i of the masks is table index i).
//
// Behaviour: choosing a hand card drops any earlier choice with its pending and completed groups. A tap on
// a free table card makes it pending; then the pending cards as a whole are tested against the chosen card,
// and when they fit they lock as one completed group (no longer free). A pending set that does not fit
// (also one already too large) simply stays pending until released, cancelled or dropped by OK. OK takes
// the completed groups only; with none, the card is laid without taking anything.
class PendingGroups {
  public:
    static constexpr int kMaxTableCards = 52;
    static constexpr int kHandSlots = 6;

    enum class Tap {
        NoChoice, // no hand card chosen yet: the table shows the choose-a-card hint
        Ignored,  // not a free table card (pending, in a group, or out of range)
        Pending,  // the card became pending and the pending set does not fit (yet)
        Locked,   // the pending set fitted and is now a completed group
    };

    struct Move {
        int handSlot = -1;
        int playedCard = -1;
        std::uint64_t taken = 0; // table indices of every completed group
        bool takes() const { return taken != 0; }
    };

    // Starts a turn over the table (card numbers in table order) with nothing chosen. A table of more
    // than 52 cards or with an invalid card number is refused: false, and the table is left empty.
    bool setTable(std::span<const int> tableCards);

    // Chooses a hand card; clears any earlier choice with its pending and completed groups.
    // Ignored (false) for an invalid card number or a slot outside 0..5.
    bool choose(int handSlot, int playedCard);

    Tap tapTableCard(int index);
    // A tap on the highlight of a pending card: every pending card becomes free again, groups stay.
    bool tapPendingHighlight(int index);
    // Cancel: drops the choice, the pending cards and the groups.
    void cancel();
    // OK: the move to carry out, or nothing when no card is chosen (the table shows the hint). The model
    // is left with nothing chosen.
    std::optional<Move> confirm();

    bool hasChoice() const { return slot_ >= 0; }
    int chosenSlot() const { return slot_; }
    int chosenCard() const { return played_; }
    // Chosen until the first group completes, then in a group.
    CardMode chosenMode() const { return grouped_ ? CardMode::InGroup : CardMode::Chosen; }

    int tableSize() const { return size_; }
    CardMode tableMode(int index) const;
    CardHighlight tableHighlight(int index) const;
    std::uint64_t pendingMask() const { return pending_; }
    std::uint64_t groupedMask() const { return grouped_; }
    int groupCount() const { return groupCount_; }
    std::uint64_t group(int i) const { return i >= 0 && i < groupCount_ ? groups_[i] : 0; }

  private:
    bool inTable(int index) const { return index >= 0 && index < size_; }
    void clearChoice();

    std::array<int, kMaxTableCards> table_{};
    int size_ = 0;
    int slot_ = -1;
    int played_ = -1;
    std::uint64_t pending_ = 0;
    std::uint64_t grouped_ = 0;
    std::array<std::uint64_t, kMaxTableCards> groups_{};
    int groupCount_ = 0;
};

} // namespace rules
