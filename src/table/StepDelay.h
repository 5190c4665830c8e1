#pragma once

#include "base/SettingsState.h"

namespace table {

// The table's animation clock: every animation and waiting step waits its base delay times
// (2 - ShowHandId) plus 1 ms, so fast play (hands hidden) runs each step at 1 ms. Fixed pauses are
// plain milliseconds and do not go through here.
class StepDelay {
  public:
    static double ms(const base::SettingsState& settings, double base) {
        const int hands = settings.ShowHandId == 2 ? 2 : 1;
        return base * (2 - hands) + 1;
    }
};

} // namespace table
