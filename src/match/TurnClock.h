#pragma once

#include <functional>
#include <string>

namespace platform {
class Clip;
}

namespace match {

struct MatchContext;
class MoveInput;

// The own turn's count on the move clock's 2000 ms tick: eight shown ticks (the last three audible, the
// mascot hurrying on the eighth) and the time-up on the ninth. Time-ups 1 to 4 of a match play the move by
// themselves; the fifth, or a time-up with no card left to play, forfeits the match.
class TurnClock {
  public:
    static constexpr int kTimeUpTick = 9;
    static constexpr int kForfeitTimeUps = 5;

    struct Calls {
        std::function<platform::Clip*()> MainClock;
        // The forfeit of the match by the player (the fifth time-up, or no card to play).
        std::function<void()> Forfeit;
        // One labelled remark of the computer figure.
        std::function<void(const std::string&)> Say;
    };

    TurnClock(MatchContext& ctx, MoveInput& input, Calls calls);

    // The first step of the move clock's tick: the count of the own turn.
    void Tick();

  private:
    void count();
    void timeUp();

    MatchContext& ctx_;
    MoveInput& input_;
    Calls calls_;
};

} // namespace match
