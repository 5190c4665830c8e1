#pragma once

namespace match {

struct MatchContext;

// The online move clock's tick, every 2000 ms for the app's life; it acts only in the online part.
class MoveClock {
  public:
    static constexpr double kTickMs = 2000;

    explicit MoveClock(MatchContext& ctx) : ctx_(ctx) {}

    void Start();
    void TikTakClock();
    int ticks() const { return ticks_; }

  private:
    MatchContext& ctx_;
    int ticks_ = 0;
};

} // namespace match
