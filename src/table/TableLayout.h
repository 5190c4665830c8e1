#pragma once

namespace table {

struct TableContext;

// Lays the cards of the two-player table (and the online match) out on one of its three layouts and
// finds the landing slot of the next card. The layout follows the number n of table cards: the 52-slot
// layout from 12 cards, the 12-slot one from 8, else the 8-slot one; the next card lands on slot n of
// the smallest layout that still has that slot.
class TableLayout {
  public:
    static constexpr int kLayout0Slots = 8;
    static constexpr int kLayout1Slots = 12;

    // The layout the table cards lie on, for n cards.
    static int layoutFor(int n) { return n >= kLayout1Slots ? 2 : n >= kLayout0Slots ? 1 : 0; }
    // The layout of the landing slot for the next card, with n cards on the table.
    static int landingLayoutFor(int n) { return n < kLayout0Slots ? 0 : n < kLayout1Slots ? 1 : 2; }

    // FindTargetPositions: puts every table card at once on its slot and sets TargetX, TargetY, TargetRot.
    // With 52 cards on the table the landing slot stays as it was. Bad deck positions are passed over.
    static void FindTargetPositions(TableContext& ctx);
};

} // namespace table
