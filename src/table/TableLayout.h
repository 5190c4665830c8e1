#pragma once

namespace table {

struct TableContext;

// Lays the table cards out on one of a table's three layouts and finds the landing slot of the next card.
// The layout follows the number n of table cards: the 52-slot layout once n fills the middle one's slots,
// the middle one once n fills the scattered one's, else the scattered one; the next card lands on slot n
// of the smallest layout that still has that slot. The two-player table (and the online match) has 8 and
// 12 slots in its first two layouts, the four-player table 7 and 10.
class TableLayout {
  public:
    struct Slots {
        int scattered; // slots of layout 0
        int rows;      // slots of layout 1
    };
    static constexpr Slots kTwoPlayer{8, 12};
    static constexpr Slots kFourPlayer{7, 10};

    // The layout the table cards lie on, for n cards.
    static int layoutFor(int n, Slots s = kTwoPlayer) { return n >= s.rows ? 2 : n >= s.scattered ? 1 : 0; }
    // The layout of the landing slot for the next card, with n cards on the table.
    static int landingLayoutFor(int n, Slots s = kTwoPlayer) {
        return n < s.scattered ? 0 : n < s.rows ? 1 : 2;
    }

    // FindTargetPositions (two players) and FindTargetPositionsx4: puts every table card at once on its
    // slot and sets TargetX, TargetY, TargetRot. With 52 cards on the table the landing slot stays as it
    // was. Bad deck positions are passed over.
    static void FindTargetPositions(TableContext& ctx);
    static void FindTargetPositionsx4(TableContext& ctx);
    // The one for a table of `seats`.
    static void FindTargetPositions(TableContext& ctx, int seats);
};

} // namespace table
