// Frames of the real game: the start screen as the app shows it after start-up, and a two-player table
// just dealt. Each iteration advances the virtual clock by one frame (clips animate) and draws. The
// software renderer draws into an offscreen surface; with VORLIK_BENCH_RENDERER=opengl (or another SDL
// render driver) a hidden window's renderer of that driver draws instead, and each frame waits for the
// driver to finish, so the time includes the GPU's (or a software GL rasteriser's) work.

#include "BenchGame.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>

namespace {

using bench::BenchGame;

// Per drawn frame: textures made and drawing redirected into textures (both should be none on a
// steady picture).
void countPerFrame(benchmark::State& state, const platform::sdl::SdlRenderer::Counters& before,
                   const platform::sdl::SdlRenderer::Counters& after) {
    double frames = static_cast<double>(std::max<std::uint64_t>(1, after.frames - before.frames));
    state.counters["textures"] = static_cast<double>(after.texturesMade - before.texturesMade) / frames;
    state.counters["targets"] = static_cast<double>(after.targetSwitches - before.targetSwitches) / frames;
    state.counters["texts"] = static_cast<double>(after.textsPainted - before.textsPainted) / frames;
}

void runFrames(benchmark::State& state, BenchGame& game, const char* shotEnv) {
    game.frame(); // the first frame decodes and uploads; the benchmark is about the frames after it
    game.frame();
    auto before = game.counters();
    for (auto _ : state)
        game.frame();
    countPerFrame(state, before, game.counters());
    state.SetLabel(game.rendererName());
    if (const char* shot = std::getenv(shotEnv))
        game.screenshot(shot);
}

void BM_StartScreenFrame(benchmark::State& state) {
    BenchGame game;
    runFrames(state, game, "VORLIK_BENCH_START_SHOT");
}
BENCHMARK(BM_StartScreenFrame)->Unit(benchmark::kMillisecond);

void BM_DealtTableFrame(benchmark::State& state) {
    BenchGame game;
    if (!game.dealTable()) {
        state.SkipWithError("the deal did not reach the first turn");
        return;
    }
    runFrames(state, game, "VORLIK_BENCH_TABLE_SHOT");
}
BENCHMARK(BM_DealtTableFrame)->Unit(benchmark::kMillisecond);

// A four-player table just dealt (individual play): 24 hand cards, four on the table, the side fans turned.
void BM_DealtFourPlayerTableFrame(benchmark::State& state) {
    BenchGame game;
    if (!game.dealTable(1)) {
        state.SkipWithError("the deal did not reach the first turn");
        return;
    }
    runFrames(state, game, "VORLIK_BENCH_TABLE4_SHOT");
}
BENCHMARK(BM_DealtFourPlayerTableFrame)->Unit(benchmark::kMillisecond);

// The frames of a whole deal, from the tap on the start overlay to the first turn: cards fly and turn,
// so this is where caches keyed by look could miss. Reports the frames' average, p99 and worst time.
void BM_DealAnimation(benchmark::State& state) {
    BenchGame game;
    platform::FrameStats stats;
    auto before = game.counters();
    for (auto _ : state) {
        game.tapStart();
        game.frame();
        for (int i = 0; i < 2000 && game.dealing(); ++i) {
            auto t0 = std::chrono::steady_clock::now();
            game.frame();
            stats.add(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count(), 0,
                0);
        }
    }
    auto s = stats.summary(platform::FrameStats::Total);
    state.counters["frames"] = static_cast<double>(s.frames);
    state.counters["avg_ms"] = s.avg;
    state.counters["p99_ms"] = s.p99;
    state.counters["max_ms"] = s.max;
    countPerFrame(state, before, game.counters());
    state.SetLabel(game.rendererName());
}
BENCHMARK(BM_DealAnimation)->Unit(benchmark::kMillisecond)->Iterations(3);

// The three menu screens of the tables' settings and results, each entered afresh once (its first frame,
// with the figure gliding and the previews decoding) and then as a steady picture frame after frame, with
// the mascot shown.
void menuScreen(benchmark::State& state, shell::ScreenId id) {
    BenchGame game;
    game.showMascot();
    game.enter(shell::ScreenId::Screen2);
    game.frame();
    const auto t0 = std::chrono::steady_clock::now();
    game.enter(id);
    game.frame();
    state.counters["first_ms"] =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    runFrames(state, game, "VORLIK_BENCH_MENU_SHOT");
}
void BM_StatisticsScreenFrame(benchmark::State& state) {
    menuScreen(state, shell::ScreenId::Screen3);
}
void BM_SettingsScreenFrame(benchmark::State& state) {
    menuScreen(state, shell::ScreenId::Screen4);
}
void BM_TournamentScreenFrame(benchmark::State& state) {
    menuScreen(state, shell::ScreenId::Screen5);
}
// The help screen with the mascot walking to and fro behind its text (the text and its backing above it).
void BM_HelpScreenFrame(benchmark::State& state) {
    BenchGame game;
    game.showMascot();
    game.enter(shell::ScreenId::Screen2);
    game.frame();
    game.enter(shell::ScreenId::Screen10);
    game.loop().advance(7500); // the walk to the right starts after 8 s
    runFrames(state, game, "VORLIK_BENCH_HELP_SHOT");
}
BENCHMARK(BM_HelpScreenFrame)->Unit(benchmark::kMillisecond)->Iterations(150);
BENCHMARK(BM_StatisticsScreenFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SettingsScreenFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TournamentScreenFrame)->Unit(benchmark::kMillisecond);

} // namespace
