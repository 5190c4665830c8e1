#pragma once

namespace shell {
class GameRoot;
}

namespace match {

// The online move clock's tick, every 2000 ms for the app's life; it acts only in the online part.
class MoveClock {
  public:
    static constexpr double kTickMs = 2000;

    explicit MoveClock(shell::GameRoot& root) : root_(root) {}

    void Start();
    void TikTakClock();
    int ticks() const { return ticks_; }

  private:
    shell::GameRoot& root_;
    int ticks_ = 0;
};

} // namespace match
