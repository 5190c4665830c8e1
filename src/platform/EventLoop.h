#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <vector>

namespace platform {

using TimerId = std::uint64_t;

// The app's single event loop: one-shot delays, repeating timers, per-frame callbacks and work posted
// from other threads all run here, one after another, in deadline order (equal deadlines in the order
// they were armed). Time is injected: in virtual mode nothing moves until a test advances the clock, so
// a whole match runs in milliseconds; in real mode the app's main loop feeds it the wall clock.
class EventLoop {
  public:
    enum class TimeMode { Real, Virtual };
    static constexpr double kFrameMs = 1000.0 / 60.0;
    // Repeating timers never fire more often than this, so a zero interval cannot spin the loop.
    static constexpr double kMinIntervalMs = 1.0;

    explicit EventLoop(TimeMode mode);

    TimeMode mode() const { return mode_; }
    // Milliseconds since the loop was made (virtual or real).
    double now() const { return now_; }
    // Real milliseconds since the loop was made; the app's main loop feeds this to runUntil in real mode.
    double wallClockMs() const;

    TimerId delay(double ms, std::function<void()> fn);
    TimerId every(double ms, std::function<void()> fn);
    // Safe to call with an id that already ran or was cancelled, and from inside any callback.
    void cancel(TimerId id);
    bool isPending(TimerId id) const;

    // Per-frame callbacks run once per frame tick (kFrameMs apart), in the order they were added. idle,
    // when given, tells whether the callback would do nothing at the next tick, so a main loop with only
    // idle callbacks may sleep through the ticks (see nextBusyDeadline); the ticks still run as before.
    TimerId onFrame(std::function<void()> fn, std::function<bool()> idle = {});
    void removeFrame(TimerId id);

    // Thread-safe: queues fn to run on the loop's thread at the next step.
    void post(std::function<void()> fn);
    // Called from the posting thread after each post, so a main loop that sleeps waiting for something
    // else (window events) wakes up for posted work. Set it before other threads post.
    void setWakeUp(std::function<void()> fn);

    // Runs everything due up to and including time t (posted work first, then timers by deadline,
    // frame ticks among them), moving now() to each deadline as it runs, and finally to t.
    void runUntil(double t);
    // Virtual mode helpers for tests.
    void advance(double ms) { runUntil(now_ + ms); }
    // Runs the next pending timer or frame tick (jumping the clock to it). False when nothing is armed.
    bool runNext();
    // Runs posted work as it arrives (waiting in real time up to realTimeoutMs) until pred() holds;
    // virtual time advances by stepMs between checks so timers keep running. Returns pred().
    bool pumpUntil(const std::function<bool()>& pred, int realTimeoutMs = 5000, double stepMs = 10.0);

    // Deadline of the earliest armed timer or frame tick.
    double nextDeadline() const;
    // The earliest time anything has work: now() with posted work waiting, else the earliest armed timer
    // or, when a frame callback is not idle, the next frame tick; infinity when nothing is armed.
    double nextBusyDeadline() const;
    std::size_t pendingCount() const { return timers_.size(); }

  private:
    struct Key {
        double deadline;
        std::uint64_t seq;
        bool operator<(const Key& o) const {
            return deadline < o.deadline || (deadline == o.deadline && seq < o.seq);
        }
    };
    struct Timer {
        TimerId id;
        double interval; // 0 for a one-shot delay
        std::function<void()> fn;
    };
    struct Frame {
        TimerId id;
        std::function<void()> fn;
        std::function<bool()> idle;
    };

    void runPosted();
    void runFrameTick();
    void endFrameTick();
    bool runOne(double limit);
    void arm(TimerId id, double deadline, double interval, std::function<void()> fn);

    TimeMode mode_;
    double now_ = 0.0;
    std::uint64_t seq_ = 0;
    TimerId nextId_ = 1;
    std::map<Key, Timer> timers_;
    std::map<TimerId, Key> keys_;
    std::vector<Frame> frames_;
    double nextFrame_ = 0.0;
    double frameBase_ = 0.0; // ticks fall on frameBase_ + n * kFrameMs, free of summed rounding errors
    std::uint64_t frameCount_ = 0;
    int frameTickDepth_ = 0;         // > 0 while frame callbacks run (ticks may nest through runUntil)
    std::vector<Frame> framesAdded_; // frames added during a tick join after it, so frames_ never moves
    bool framesRemoved_ = false;     // removed frames are blanked during a tick and swept after it
    std::chrono::steady_clock::time_point start_;

    std::mutex postMutex_;
    std::condition_variable postCv_;
    std::vector<std::function<void()>> posted_;
    std::atomic<bool> hasPosted_{false};
    std::function<void()> wakeUp_;
};

} // namespace platform
