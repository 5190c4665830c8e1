#pragma once

#include "shell/GameRoot.h"
#include "table/Card.h"
#include "table/MainMode.h"
#include "table/TableControls.h"

#include <cstddef>

namespace bench {

// The human's side of a two-player match for the benchmarks: taps the deal result's Play when it shows,
// else lays the first card in hand when it is the human's turn. tap(obj) delivers the tap (through
// hit-testing or straight to the handlers). True when it tapped something.
template <class Tap> bool humanStep(shell::GameRoot& root, table::TableControls& c, Tap tap) {
    if (c.AfterPlayButton.visible()) {
        tap(c.AfterPlayButton);
        return true;
    }
    auto& t = root.table;
    if (t.MainMode != table::MainMode::WaitForClick)
        return false;
    for (int slot = 0; slot < 6; ++slot) {
        const int pos = t.OwnCards[0][static_cast<std::size_t>(slot)];
        if (pos >= 0) {
            tap(*t.CardsImage[static_cast<std::size_t>(pos)]);
            tap(c.Ok6Button);
            return true;
        }
    }
    return false;
}

} // namespace bench
