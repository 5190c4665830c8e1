// The CPU of a whole two-player match on the virtual clock, from the tap on the start overlay to the
// match result, with the real figures and no renderer: what the game's logic, timers and ticks cost.
// The human's side lays its first card each turn (handlers run directly, no hit-testing), at the fast
// setting; one benchmark per target.

#include "BenchGame.h"
#include "TableDriver.h"
#include "table/MatchEnd.h"
#include "table/TwoPlayerLauncher.h"
#include "table/TwoPlayerTableScreen.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using bench::BenchGame;

double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Plays a match to `target` at the fast setting; false when it did not end.
bool playMatch(BenchGame& game, int target) {
    auto& root = game.root();
    root.settings.ShowHandId = 2;
    root.settings.TotalMachPoints = target;
    table::TwoPlayerLauncher::NewGame(root);
    game.loop().advance(2000);
    auto& table = root.screens().pageAs<table::TwoPlayerTableScreen>(shell::ScreenId::Screen6);
    auto& c = table.controls();
    platform::Rect box = c.StartAnimation.globalMatrix().apply(c.StartAnimation.localBounds());
    game.stage().click({box.x + box.w / 2, box.y + box.h / 2});
    for (int step = 0; step < 4'000'000; ++step) {
        if (table.matchEnd().lastWinner() >= 0)
            return true;
        bench::humanStep(root, c, [&](platform::DisplayObject& obj) { game.stage().dispatchClick(obj); });
        game.loop().advance(1);
    }
    return false;
}

void BM_WholeMatch(benchmark::State& state) {
    const int target = static_cast<int>(state.range(0));
    double cpu = 0;
    int matches = 0;
    for (auto _ : state) {
        BenchGame game(false); // start-up counts in the benchmark's time, not in cpu_ms
        const double t0 = threadCpuMs();
        if (!playMatch(game, target)) {
            state.SkipWithError("the match did not end");
            return;
        }
        cpu += threadCpuMs() - t0;
        ++matches;
    }
    state.counters["cpu_ms"] = cpu / std::max(1, matches);
}
BENCHMARK(BM_WholeMatch)->Arg(101)->Arg(201)->Arg(301)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
