// Cost of the event loop's timer queue with 10,000 delays pending: arming, cancelling and running them,
// both as whole batches and one at a time against a full queue.
#include "platform/EventLoop.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

using platform::EventLoop;
using platform::TimerId;

constexpr int kPending = 10000;

// Deadlines spread over ten seconds in a fixed scrambled order, with some equal ones.
double deadline(std::uint32_t i) {
    return static_cast<double>((i * 2654435761u) % 10000u);
}

std::vector<TimerId> armAll(EventLoop& loop, std::uint64_t& sink) {
    std::vector<TimerId> ids;
    ids.reserve(kPending);
    for (std::uint32_t i = 0; i < kPending; ++i)
        ids.push_back(loop.delay(deadline(i), [&sink] { ++sink; }));
    return ids;
}

void BM_Arm10k(benchmark::State& state) {
    std::uint64_t sink = 0;
    for (auto _ : state) {
        auto loop = std::make_unique<EventLoop>(EventLoop::TimeMode::Virtual);
        benchmark::DoNotOptimize(armAll(*loop, sink));
        state.PauseTiming(); // the loop's teardown is not the point
        loop.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kPending);
}

void BM_Cancel10k(benchmark::State& state) {
    std::uint64_t sink = 0;
    for (auto _ : state) {
        state.PauseTiming();
        EventLoop loop(EventLoop::TimeMode::Virtual);
        std::vector<TimerId> ids = armAll(loop, sink);
        state.ResumeTiming();
        for (std::size_t i = 0; i < ids.size(); ++i)
            loop.cancel(ids[(i * 7919) % ids.size()]); // scattered order, not the queue's
        benchmark::DoNotOptimize(loop.pendingCount());
    }
    state.SetItemsProcessed(state.iterations() * kPending);
}

void BM_Run10k(benchmark::State& state) {
    std::uint64_t sink = 0;
    for (auto _ : state) {
        state.PauseTiming();
        EventLoop loop(EventLoop::TimeMode::Virtual);
        armAll(loop, sink);
        state.ResumeTiming();
        loop.runUntil(10000.0);
    }
    benchmark::DoNotOptimize(sink);
    state.SetItemsProcessed(state.iterations() * kPending);
}

// One arm plus one cancel against a queue that stays 10,000 long.
void BM_ArmCancelWith10kPending(benchmark::State& state) {
    std::uint64_t sink = 0;
    EventLoop loop(EventLoop::TimeMode::Virtual);
    std::vector<TimerId> ids = armAll(loop, sink);
    std::uint32_t i = 0;
    for (auto _ : state) {
        const std::size_t slot = i % kPending;
        loop.cancel(ids[slot]);
        ids[slot] = loop.delay(deadline(i), [&sink] { ++sink; });
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}

// Each step runs the earliest of 10,000 delays, which re-arms itself further on.
void BM_RunOneWith10kPending(benchmark::State& state) {
    std::uint64_t sink = 0;
    EventLoop loop(EventLoop::TimeMode::Virtual);
    std::uint32_t i = 0;
    std::function<void()> rearm = [&] {
        ++sink;
        loop.delay(deadline(++i) + 1.0, rearm);
    };
    for (int n = 0; n < kPending; ++n)
        loop.delay(deadline(static_cast<std::uint32_t>(n)), rearm);
    for (auto _ : state)
        loop.runNext();
    benchmark::DoNotOptimize(sink);
    state.SetItemsProcessed(state.iterations());
}

// A repeating timer with 10,000 one-shot delays pending behind it.
void BM_RepeatingTickWith10kPending(benchmark::State& state) {
    std::uint64_t sink = 0;
    EventLoop loop(EventLoop::TimeMode::Virtual);
    for (std::uint32_t n = 0; n < kPending; ++n)
        loop.delay(1e9 + deadline(n), [&sink] { ++sink; });
    loop.every(1.0, [&sink] { ++sink; });
    for (auto _ : state)
        loop.runNext();
    benchmark::DoNotOptimize(sink);
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(BM_Arm10k)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Cancel10k)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Run10k)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ArmCancelWith10kPending);
BENCHMARK(BM_RunOneWith10kPending);
BENCHMARK(BM_RepeatingTickWith10kPending);
