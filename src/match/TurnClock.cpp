/*
 * Counts the ticks of the player's own turn in the shared match state, moving the clock clip on
 * the way, and closes an unused turn with an automatic move or a forfeit.
 */
#include "match/TurnClock.h"

#include "base/Sounds.h"
#include "match/MatchContext.h"
#include "match/MatchState.h"
#include "match/MoveInput.h"
#include "platform/Clip.h"
#include "table/TableContext.h"

namespace match {

TurnClock::TurnClock(MatchContext& ctx, MoveInput& input, Calls calls)
    : ctx_(ctx), input_(input), calls_(std::move(calls)) {}

void TurnClock::Tick() {
    if (ctx_.MainMode != table::MainMode::Multi)
        return;
    const auto& s = ctx_.state;
    if ((s.MainModeMulti == MatchMode::WaitForClick || s.MainModeMulti == MatchMode::TakeCards) &&
        s.ClockMode == ClockMode::TikTak)
        count();
}

void TurnClock::count() {
    auto& s = ctx_.state;
    ++s.ClockTime;
    if (s.ClockTime >= kTimeUpTick) {
        timeUp();
        return;
    }
    if (auto* clock = calls_.MainClock ? calls_.MainClock() : nullptr)
        clock->gotoAndStop(s.ClockTime);
    if (s.ClockTime >= 5 && s.ClockTime <= 7)
        ctx_.table.sounds.ClockTicker.play();
    if (s.ClockTime == 8 && calls_.Say)
        calls_.Say("Hurry_up");
}

void TurnClock::timeUp() {
    auto& s = ctx_.state;
    if (auto* clock = calls_.MainClock ? calls_.MainClock() : nullptr)
        clock->gotoAndStop(kTimeUpTick);
    // Stops Tick from counting until the mode is TikTak again; the next count then starts at 1.
    s.ClockMode = ClockMode::Pause;
    s.ClockTime = 0;
    if (calls_.Say)
        calls_.Say("Time_is_up");
    ++s.NumberOfMissedMove;
    // With four misses the move is still tried; with five the && skips it. A false from
    // AutomaticMove also falls through to the forfeit.
    if (s.NumberOfMissedMove < kForfeitTimeUps && input_.AutomaticMove())
        return;
    if (calls_.Forfeit)
        calls_.Forfeit();
}

} // namespace match
