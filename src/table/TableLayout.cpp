/*
 * Puts the table cards on their slots and works out where the next card will land. The two public
 * variants hand layOut their own coordinate tables and slot counts; it reads TableCards and
 * CardsImage from the shared state and writes the landing slot back there as TargetX, TargetY and
 * TargetRot. Since layOut works from the current length of TableCards, it has to run again after
 * that list changes.
 */
#include "table/TableLayout.h"

#include "base/LayoutTables.h"
#include "table/Card.h"
#include "table/TableContext.h"
#include "table/TableState.h"

namespace table {

namespace {
void layOut(TableContext& ctx, const base::LayoutTables::Layouts& x, const base::LayoutTables::Layouts& y,
            const base::LayoutTables::Layouts& rot, TableLayout::Slots slots) {
    auto& t = ctx.table;
    const int n = static_cast<int>(t.TableCards.size());
    // With 8 cards at the two-player table this gives layout 1, and landingLayoutFor gives 1 as
    // well, so the ninth card lands on slot 8 of the layout the others already lie on.
    const auto layout = static_cast<std::size_t>(TableLayout::layoutFor(n, slots));
    for (std::size_t i = 0; i < t.TableCards.size(); ++i) {
        const int pos = t.TableCards[i];
        // The slot is the index in TableCards, so an entry passed over leaves its slot empty and
        // the later cards do not move up.
        if (pos < 0 || pos >= 52 || i >= x[layout].size())
            continue;
        if (Card* c = t.CardsImage[static_cast<std::size_t>(pos)]) {
            c->setPosition(x[layout][i], y[layout][i]);
            c->setRotation(rot[layout][i]);
        }
    }
    const auto landing = static_cast<std::size_t>(TableLayout::landingLayoutFor(n, slots));
    const auto slot = static_cast<std::size_t>(n);
    if (slot < x[landing].size()) {
        t.TargetX = x[landing][slot];
        t.TargetY = y[landing][slot];
        t.TargetRot = rot[landing][slot];
    }
}
} // namespace

void TableLayout::FindTargetPositions(TableContext& ctx) {
    const auto& l = ctx.layout;
    layOut(ctx, l.TablePosX, l.TablePosY, l.TableRot, kTwoPlayer);
}

void TableLayout::FindTargetPositionsx4(TableContext& ctx) {
    const auto& l = ctx.layout;
    layOut(ctx, l.TablePosXx4, l.TablePosYx4, l.TableRotx4, kFourPlayer);
}

void TableLayout::FindTargetPositions(TableContext& ctx, int seats) {
    // A seat count other than 4 gets the two-player layouts.
    if (seats == 4)
        FindTargetPositionsx4(ctx);
    else
        FindTargetPositions(ctx);
}

} // namespace table
