#include "match/MoveClock.h"

#include "shell/GameRoot.h"

namespace match {

void MoveClock::Start() {
    root_.multi.ClockTimerId = root_.Delay(kTickMs, [this] { TikTakClock(); });
}

void MoveClock::TikTakClock() {
    ++ticks_;
    // The clock advances only during an online match; the online match code adds that part.
    root_.multi.ClockTimerId = root_.Delay(kTickMs, [this] { TikTakClock(); });
}

} // namespace match
