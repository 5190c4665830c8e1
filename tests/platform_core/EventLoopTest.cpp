/*
 * Drives an event loop's timers, posted work, frame callbacks and blocking waits, nearly always on
 * a virtual clock, so that exact times can be asserted. The tests arm callbacks, move the loop
 * with advance, runUntil, runNext or pumpUntil, then compare what ran. Callbacks made by note()
 * append a label and the time to a shared log, which checks order and timing together. Cancelling
 * and removing go through the ids handed out when a callback was armed.
 */
#include "platform/EventLoop.h"

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using platform::EventLoop;
using platform::TimerId;

namespace {

class EventLoopTest : public ::testing::Test {
  protected:
    EventLoop loop{EventLoop::TimeMode::Virtual};
    std::vector<std::string> log;

    std::function<void()> note(std::string what) {
        // The clock is read when the callback runs, not when it is made. The cast drops the
        // fraction, so a frame at 16.67 ms is logged as 16.
        return [this, what] { log.push_back(what + "@" + std::to_string(static_cast<int>(loop.now()))); };
    }
};

TEST_F(EventLoopTest, RunsDelaysByDeadlineThenArmOrderAndMovesTheClock) {
    loop.delay(10, note("a"));
    loop.delay(5, note("b"));
    loop.delay(10, note("c"));
    loop.delay(-3, note("d")); // a negative delay means "as soon as possible"
    loop.delay(10, note("e"));
    loop.delay(11, note("late"));
    // The end time is included: d is clamped to 0, b runs at 5, and a, c and e share 10 and keep
    // their arming order. Only the timer at 11 is left.
    loop.advance(10);
    EXPECT_EQ(log, (std::vector<std::string>{"d@0", "b@5", "a@10", "c@10", "e@10"}));
    EXPECT_DOUBLE_EQ(loop.now(), 10.0);
    EXPECT_EQ(loop.pendingCount(), 1u);
    EXPECT_DOUBLE_EQ(loop.nextDeadline(), 11.0);
}

TEST_F(EventLoopTest, DelayArmedInsideADelayRunsAfterTheOnesAlreadyDue) {
    loop.delay(10, [this] {
        note("outer")();
        // Its deadline is 10, the same as the sibling's, but it was armed later and so runs after
        // it. The next one is due at 15, beyond the advance to 12.
        loop.delay(0, note("zero"));
        loop.delay(5, note("five"));
    });
    loop.delay(10, note("sibling"));
    loop.advance(12);
    EXPECT_EQ(log, (std::vector<std::string>{"outer@10", "sibling@10", "zero@10"}));
    loop.advance(3);
    EXPECT_EQ(log.back(), "five@15");
}

TEST_F(EventLoopTest, PostedWorkRunsBeforeTimersDueAtTheSameStep) {
    loop.delay(0, note("timer"));
    loop.post(note("posted"));
    // Advancing by zero leaves the clock alone but still runs whatever is already due.
    loop.advance(0);
    EXPECT_EQ(log, (std::vector<std::string>{"posted@0", "timer@0"}));
}

TEST_F(EventLoopTest, CancelStopsPendingTimersAndIgnoresStaleIds) {
    const TimerId ran = loop.delay(1, note("ran"));
    const TimerId cancelled = loop.delay(2, note("cancelled"));
    loop.advance(1);
    loop.cancel(ran); // already ran: nothing happens
    loop.cancel(cancelled);
    loop.cancel(cancelled);
    loop.cancel(987654); // never issued
    EXPECT_FALSE(loop.isPending(ran));
    EXPECT_FALSE(loop.isPending(cancelled));
    const TimerId later = loop.delay(5, note("later")); // ids are never reused, so stale cancels miss it
    loop.cancel(ran);
    EXPECT_TRUE(loop.isPending(later));
    // The later timer was armed at 1, so it is due at 6, well before the clock stops at 11.
    loop.advance(10);
    EXPECT_EQ(log, (std::vector<std::string>{"ran@1", "later@6"}));
}

TEST_F(EventLoopTest, CallbackCanCancelATimerDueAtTheSameTime) {
    TimerId victim = 0;
    // The id is captured by reference because it is assigned only on the next line, before the
    // loop runs anything.
    loop.delay(10, [&] { loop.cancel(victim); });
    victim = loop.delay(10, note("victim"));
    loop.advance(20);
    EXPECT_TRUE(log.empty());
}

TEST_F(EventLoopTest, RepeatingTimerRunsOnItsCadenceAndCanCancelItself) {
    int runs = 0;
    TimerId id = 0;
    id = loop.every(10, [&] {
        ++runs;
        EXPECT_TRUE(loop.isPending(id)); // still armed while its callback runs
        if (runs == 3)
            loop.cancel(id);
    });
    // Runs fall at 10 and 20. The third, at 30, cancels the timer, so the long advance below adds
    // just one run.
    loop.advance(25);
    EXPECT_EQ(runs, 2);
    loop.advance(1000);
    EXPECT_EQ(runs, 3);
    EXPECT_FALSE(loop.isPending(id));
    EXPECT_EQ(loop.pendingCount(), 0u);
}

TEST_F(EventLoopTest, RepeatingTimerCancelledByAnotherTimerStops) {
    int ticks = 0;
    const TimerId rep = loop.every(10, [&] { ++ticks; });
    // Ticks at 10, 20 and 30 come before the cancel at 35, and the one due at 40 is dropped.
    loop.delay(35, [&] { loop.cancel(rep); });
    loop.advance(100);
    EXPECT_EQ(ticks, 3);
}

TEST_F(EventLoopTest, ZeroIntervalIsClampedSoItCannotSpin) {
    int ticks = 0;
    loop.every(0, [&] { ++ticks; });
    loop.advance(5);
    // The first tick comes one full minimum interval after arming. With a true interval of zero
    // the next deadline would always be now, and advance would never return.
    EXPECT_EQ(ticks, static_cast<int>(5 / EventLoop::kMinIntervalMs));
}

TEST_F(EventLoopTest, RunNextJumpsToTheNextDeadline) {
    EXPECT_FALSE(loop.runNext());
    loop.delay(500, note("far"));
    EXPECT_TRUE(loop.runNext());
    EXPECT_DOUBLE_EQ(loop.now(), 500.0);
    EXPECT_FALSE(loop.runNext());
}

TEST_F(EventLoopTest, TimeNeverRunsBackwards) {
    loop.advance(100);
    loop.runUntil(50);
    EXPECT_DOUBLE_EQ(loop.now(), 100.0);
}

TEST_F(EventLoopTest, FrameCallbacksTickSixtyTimesASecondInOrder) {
    std::vector<int> order;
    loop.onFrame([&] { order.push_back(1); });
    loop.onFrame([&] { order.push_back(2); });
    loop.advance(1000);
    // One second holds 60 ticks of two callbacks each. The last tick falls on 1000 itself, so
    // rounding must not push it past the end.
    ASSERT_EQ(order.size(), 120u);
    EXPECT_EQ(order[0], 1);
    EXPECT_EQ(order[1], 2);
}

TEST_F(EventLoopTest, FrameTicksInterleaveWithTimersByTime) {
    loop.onFrame(note("frame"));
    loop.delay(20, note("timer"));
    // 34 lies just past the second frame at 33.33, so two frames and the timer between them fit.
    loop.advance(34);
    EXPECT_EQ(log, (std::vector<std::string>{"frame@16", "timer@20", "frame@33"}));
}

TEST_F(EventLoopTest, OnlyBusyWorkSetsTheNextBusyDeadline) {
    bool idle = true;
    int ticks = 0;
    // The second callable says whether this callback is idle. It is asked again at each query,
    // which is why flipping the flag below takes effect without registering anew.
    loop.onFrame([&] { ++ticks; }, [&] { return idle; });
    EXPECT_EQ(loop.nextBusyDeadline(), std::numeric_limits<double>::infinity()) << "only idle frames";
    loop.advance(100);
    EXPECT_EQ(ticks, 6) << "idle callbacks still tick";
    loop.delay(400, [] {});
    // Armed at 100 with a delay of 400. The idle frame due sooner is passed over.
    EXPECT_DOUBLE_EQ(loop.nextBusyDeadline(), 500.0);
    idle = false;
    EXPECT_DOUBLE_EQ(loop.nextBusyDeadline(), loop.nextDeadline());
    EXPECT_LT(loop.nextBusyDeadline(), 100.0 + EventLoop::kFrameMs + 0.001);
    idle = true;
    const TimerId busy = loop.onFrame([] {});
    EXPECT_LT(loop.nextBusyDeadline(), 100.0 + EventLoop::kFrameMs + 0.001) << "a frame without idle";
    loop.removeFrame(busy);
    EXPECT_DOUBLE_EQ(loop.nextBusyDeadline(), 500.0);
    loop.post([] {});
    EXPECT_DOUBLE_EQ(loop.nextBusyDeadline(), loop.now()) << "posted work is due at once";
}

TEST_F(EventLoopTest, PostingWakesASleepingMainLoop) {
    std::atomic<int> wakes{0};
    loop.setWakeUp([&] { ++wakes; });
    // The loop is not being driven, so the wake must come from post itself on the other thread,
    // hence the atomic counter. Joining first makes the count final.
    std::thread([&] { loop.post([] {}); }).join();
    EXPECT_EQ(wakes.load(), 1);
    loop.setWakeUp({});
    loop.post([] {});
    EXPECT_EQ(wakes.load(), 1);
}

TEST_F(EventLoopTest, FramesAddedOrRemovedDuringATickAreSafe) {
    int selfRemoving = 0;
    int added = 0;
    int removedByOther = 0;
    TimerId self = 0;
    TimerId other = 0;
    bool addedOnce = false;
    self = loop.onFrame([&] {
        ++selfRemoving;
        loop.removeFrame(self);
    });
    loop.onFrame([&] {
        // This runs on every tick, so later ticks remove an id that is already gone, which must do
        // nothing.
        loop.removeFrame(other); // other comes later in this tick: it must not run any more
        if (!addedOnce) {
            addedOnce = true;
            for (int i = 0; i < 100; ++i) // enough to force the list to grow during the tick
                loop.onFrame([&] { ++added; });
        }
    });
    other = loop.onFrame([&] { ++removedByOther; });
    loop.advance(EventLoop::kFrameMs);
    EXPECT_EQ(selfRemoving, 1);
    EXPECT_EQ(removedByOther, 0);
    EXPECT_EQ(added, 0); // joins from the next tick
    loop.advance(2 * EventLoop::kFrameMs);
    EXPECT_EQ(selfRemoving, 1);
    // Two more ticks of the 100 added callbacks.
    EXPECT_EQ(added, 200);
}

TEST_F(EventLoopTest, PumpUntilWaitsForWorkPostedByAnotherThread) {
    bool answered = false;
    std::thread io([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        // The flag can be a plain bool because the posted callback runs on the loop's thread,
        // inside pumpUntil.
        loop.post([&] { answered = true; });
    });
    const bool ok = loop.pumpUntil([&] { return answered; }, 5000);
    io.join();
    EXPECT_TRUE(ok);
    EXPECT_GT(loop.now(), 0.0); // virtual time kept moving while waiting
}

TEST_F(EventLoopTest, PumpUntilRunsTimersAndGivesUpAtTheTimeout) {
    bool fired = false;
    loop.delay(200, [&] { fired = true; });
    EXPECT_TRUE(loop.pumpUntil([&] { return fired; }, 5000));

    const auto start = std::chrono::steady_clock::now();
    // The timeout counts real time even though the loop's clock is virtual. The upper bound below
    // is loose to allow for a slow machine.
    EXPECT_FALSE(loop.pumpUntil([] { return false; }, 40));
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_GE(waited, std::chrono::milliseconds(40));
    EXPECT_LT(waited, std::chrono::milliseconds(2000));
}

TEST_F(EventLoopTest, PostFromManyThreadsLosesNothing) {
    constexpr int kThreads = 4;
    constexpr int kEach = 2000;
    int count = 0; // only touched on the loop's thread
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < kEach; ++i)
                loop.post([&] { ++count; });
        });
    EXPECT_TRUE(loop.pumpUntil([&] { return count == kThreads * kEach; }, 5000));
    for (auto& t : threads)
        t.join();
    // Runs anything still queued after the joins, so a callback delivered twice would push the
    // count past 8000.
    loop.advance(0);
    EXPECT_EQ(count, kThreads * kEach);
}

TEST_F(EventLoopTest, ThrowingCallbacksLeaveTheLoopConsistent) {
    int repeats = 0;
    const TimerId rep = loop.every(10, [&] {
        if (++repeats == 1)
            throw std::runtime_error("first run fails");
    });
    EXPECT_THROW(loop.advance(10), std::runtime_error);
    EXPECT_TRUE(loop.isPending(rep));
    int frames = 0;
    bool fail = true;
    loop.onFrame([&] {
        ++frames;
        // The exchange returns true only once, so the first tick throws after counting itself. The
        // second tick then counts both callbacks, which gives 3.
        if (std::exchange(fail, false))
            throw std::runtime_error("frame fails");
    });
    EXPECT_THROW(loop.advance(EventLoop::kFrameMs), std::runtime_error);
    loop.onFrame([&] { ++frames; }); // must join and run, not wait behind a tick that never ended
    loop.advance(EventLoop::kFrameMs);
    EXPECT_EQ(frames, 3);
    // The two frame steps span over 33 ms, enough for the 10 ms timer that threw to run again.
    EXPECT_GE(repeats, 2);
}

TEST(EventLoopRealTime, AStalledClockDoesNotReplayMissedTicks) {
    EventLoop loop(EventLoop::TimeMode::Real);
    int timerRuns = 0;
    int frames = 0;
    loop.every(10, [&] { ++timerRuns; });
    loop.onFrame([&] { ++frames; });
    // Replaying the whole gap would give about 100 timer runs and 60 frames. One or two of each
    // shows the missed ones were skipped.
    loop.runUntil(1000); // as if the app had been frozen for a second
    EXPECT_GE(timerRuns, 1);
    EXPECT_LE(timerRuns, 2);
    EXPECT_GE(frames, 1);
    EXPECT_LE(frames, 2);
    loop.runUntil(1010);
    EXPECT_LE(timerRuns, 3);
}

} // namespace
