#include "table/TableLayout.h"

#include "base/LayoutTables.h"
#include "table/Card.h"
#include "table/TableContext.h"
#include "table/TableState.h"

namespace table {

void TableLayout::FindTargetPositions(TableContext& ctx) {
    auto& t = ctx.table;
    const auto& l = ctx.layout;
    const int n = static_cast<int>(t.TableCards.size());
    const auto layout = static_cast<std::size_t>(layoutFor(n));
    for (std::size_t i = 0; i < t.TableCards.size(); ++i) {
        const int pos = t.TableCards[i];
        if (pos < 0 || pos >= 52 || i >= l.TablePosX[layout].size())
            continue;
        if (Card* c = t.CardsImage[static_cast<std::size_t>(pos)]) {
            c->setPosition(l.TablePosX[layout][i], l.TablePosY[layout][i]);
            c->setRotation(l.TableRot[layout][i]);
        }
    }
    const auto landing = static_cast<std::size_t>(landingLayoutFor(n));
    const auto slot = static_cast<std::size_t>(n);
    if (slot < l.TablePosX[landing].size()) {
        t.TargetX = l.TablePosX[landing][slot];
        t.TargetY = l.TablePosY[landing][slot];
        t.TargetRot = l.TableRot[landing][slot];
    }
}

} // namespace table
