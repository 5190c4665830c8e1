#include "match/MoveClock.h"

#include "base/AppContext.h"
#include "match/MatchContext.h"
#include "match/MatchProtocol.h"
#include "match/MatchScreen.h"
#include "match/MatchState.h"

namespace match {

void MoveClock::Start() {
    ctx_.state.ClockTimerId = ctx_.app.Delay(kTickMs, [this] { TikTakClock(); });
}

void MoveClock::TikTakClock() {
    ++ticks_;
    // The clock advances only during an online match; the move input adds that part. Then the match's
    // half: the clock face on top, the keep-alive and the server watchdog.
    if (auto* screen = ctx_.screen ? ctx_.screen() : nullptr)
        screen->protocol().tick();
    ctx_.state.ClockTimerId = ctx_.app.Delay(kTickMs, [this] { TikTakClock(); });
}

} // namespace match
