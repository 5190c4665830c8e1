#include "match/MoveClock.h"

#include "base/AppContext.h"
#include "match/MatchContext.h"
#include "match/MatchPlay.h"
#include "match/MatchProtocol.h"
#include "match/MatchScreen.h"
#include "match/MatchState.h"
#include "match/TurnClock.h"

namespace match {

void MoveClock::Start() {
    ctx_.state.ClockTimerId = ctx_.app.Delay(kTickMs, [this] { TikTakClock(); });
}

void MoveClock::TikTakClock() {
    ++ticks_;
    // The own turn's count first, then the match's half: the clock face on top, the keep-alive and the
    // server watchdog. Both act only during an online match.
    if (auto* screen = ctx_.screen ? ctx_.screen() : nullptr) {
        screen->play().clock().Tick();
        screen->protocol().tick();
    }
    ctx_.state.ClockTimerId = ctx_.app.Delay(kTickMs, [this] { TikTakClock(); });
}

} // namespace match
