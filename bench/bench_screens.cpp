// Frames of the real game: the start screen as the app shows it after start-up, and a two-player table
// just dealt. Each iteration advances the virtual clock by one frame (clips animate) and draws. The
// software renderer draws into an offscreen surface; with VORLIK_BENCH_RENDERER=opengl (or another SDL
// render driver) a hidden window's renderer of that driver draws instead, and each frame waits for the
// driver to finish, so the time includes the GPU's (or a software GL rasteriser's) work.

#include "platform/AssetLibrary.h"
#include "platform/ClipLoader.h"
#include "platform/EventLoop.h"
#include "platform/FrameStats.h"
#include "platform/MemoryProtectedStorage.h"
#include "platform/NullAudio.h"
#include "platform/Random.h"
#include "platform/RecordingAppControl.h"
#include "platform/RecordingUrlOpener.h"
#include "platform/Runtime.h"
#include "platform/Stage.h"
#include "platform/StoreFolder.h"
#include "platform/sdl/SdlContext.h"
#include "platform/sdl/SdlRenderer.h"
#include "shell/GameRoot.h"
#include "shell/MascotSwitch.h"
#include "table/TableControls.h"
#include "table/TwoPlayerLauncher.h"
#include "table/TwoPlayerTableScreen.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// One game on the virtual clock with a renderer of the chosen kind.
class BenchGame {
  public:
    BenchGame()
        : dir_(std::filesystem::temp_directory_path() / ("vorlik-bench-" + std::to_string(::getpid()))),
          assets_(platform::AssetLibrary::defaultAssetDir()), loader_(loop_, assets_), stage_(loop_),
          folder_((std::filesystem::create_directories(dir_), dir_)), rt_{loop_,   random_, stage_, assets_,
                                                                          loader_, audio_,  urls_,  app_} {
        rt_.stores = &folder_;
        rt_.protectedStorage = &secrets_;
        const char* driver = std::getenv("VORLIK_BENCH_RENDERER");
        if (driver && *driver && std::string(driver) != "software") {
            SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver);
            SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
            window_ = SDL_CreateWindow("bench", 0, 0, platform::Stage::kWidth, platform::Stage::kHeight,
                                       SDL_WINDOW_HIDDEN);
            if (window_)
                sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_TARGETTEXTURE);
            if (sdlRenderer_)
                renderer_ = std::make_unique<platform::sdl::SdlRenderer>(sdlRenderer_, assets_);
        }
        if (!renderer_)
            renderer_ = platform::sdl::SdlRenderer::createOffscreen(assets_);
        stage_.setRenderer(renderer_.get());
        root_ = std::make_unique<shell::GameRoot>(rt_);
        root_->RunStartUp();
        loop_.advance(5000);
    }
    ~BenchGame() {
        root_.reset();
        stage_.setRenderer(nullptr);
        stage_.removeChildren();
        renderer_.reset();
        if (sdlRenderer_)
            SDL_DestroyRenderer(sdlRenderer_);
        if (window_)
            SDL_DestroyWindow(window_);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // Starts a match against the computer (the four-player one in a players mode 1 or 2) and runs the deal
    // until the first turn.
    bool dealTable(int playersMode = 0) {
        tapStart(playersMode);
        for (int i = 0; i < 20000 && dealing(); ++i)
            loop_.advance(1);
        return !dealing();
    }

    // One frame: the clock moves on and the stage is drawn (and finished, for a window's renderer).
    void frame() {
        loop_.advance(platform::EventLoop::kFrameMs);
        renderer_->render(stage_);
        if (sdlRenderer_) {
            Uint32 pixel = 0;
            SDL_Rect one{0, 0, 1, 1};
            SDL_RenderReadPixels(sdlRenderer_, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
            SDL_RenderPresent(sdlRenderer_);
        }
    }
    const platform::sdl::SdlRenderer::Counters& counters() const { return renderer_->counters(); }
    bool dealing() const {
        const table::MainMode mode = root_->table.MainMode;
        return mode != table::MainMode::WaitForClick && mode != table::MainMode::Robot;
    }
    // Taps the start overlay; the deal then runs on the clock.
    void tapStart(int playersMode = 0) {
        if (playersMode > 0) {
            root_->settings.PlayersModeId = playersMode;
            auto& m = root_->match;
            m.IsTournament = m.IsContinue = m.IsTraining = false;
            m.IsNewMatch = true;
            m.NumberOfPlayers = 4;
            m.CurrentTournamentLevelId = root_->settings.DifficultyId * 4;
            root_->screens().GoToScreen7();
        } else {
            table::TwoPlayerLauncher::NewGame(*root_);
        }
        loop_.advance(2000);
        auto& table = root_->screens().pageAs<table::TwoPlayerTableScreen>(shell::ScreenId::Screen6);
        auto& start = table.controls().StartAnimation;
        platform::Rect box = start.globalMatrix().apply(start.localBounds());
        stage_.click({box.x + box.w / 2, box.y + box.h / 2});
    }
    // Enters a screen the way its menu button does.
    void enter(shell::ScreenId id) { root_->screens().Enter(id); }
    // Shows the mascot (a first run keeps it hidden).
    void showMascot() {
        if (!root_->stores.SharedZumbelData->Shown())
            root_->mascotSwitch().ZumbelShowing();
    }
    bool screenshot(const std::string& path) { return renderer_->saveScreenshot(stage_, path); }
    std::string rendererName() const {
        SDL_RendererInfo info;
        SDL_Renderer* r = renderer_->sdl();
        return r && SDL_GetRendererInfo(r, &info) == 0 && info.name ? info.name : "none";
    }

  private:
    platform::sdl::SdlContext context_{SDL_INIT_VIDEO};
    std::filesystem::path dir_;
    platform::EventLoop loop_{platform::EventLoop::TimeMode::Virtual};
    platform::SeededRandom random_{7};
    platform::AssetLibrary assets_;
    platform::ClipLoader loader_;
    platform::Stage stage_;
    platform::NullAudio audio_;
    platform::RecordingUrlOpener urls_;
    platform::RecordingAppControl app_;
    platform::StoreFolder folder_;
    platform::MemoryProtectedStorage secrets_;
    platform::Runtime rt_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<platform::sdl::SdlRenderer> renderer_;
    std::unique_ptr<shell::GameRoot> root_;
};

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
BENCHMARK(BM_StatisticsScreenFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SettingsScreenFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TournamentScreenFrame)->Unit(benchmark::kMillisecond);

} // namespace
