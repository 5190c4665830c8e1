#include "match/MoveClock.h"

#include "base/AppContext.h"
#include "match/MatchContext.h"
#include "match/MatchState.h"

namespace match {

void MoveClock::Start() {
    ctx_.state.ClockTimerId = ctx_.app.Delay(kTickMs, [this] { TikTakClock(); });
}

void MoveClock::TikTakClock() {
    ++ticks_;
    // The clock advances only during an online match; the online match code adds that part.
    ctx_.state.ClockTimerId = ctx_.app.Delay(kTickMs, [this] { TikTakClock(); });
}

} // namespace match
