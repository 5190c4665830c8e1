#pragma once

// The game on the virtual clock for the benchmarks that need the whole app.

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
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace bench {

// One game on the virtual clock with a renderer of the chosen kind (or none, for logic alone): the
// real figures, stores in a folder of its own, secrets in memory.
class BenchGame {
  public:
    explicit BenchGame(bool withRenderer = true)
        : dir_(std::filesystem::temp_directory_path() / ("vorlik-bench-" + std::to_string(::getpid()))),
          assets_(platform::AssetLibrary::defaultAssetDir()), loader_(loop_, assets_), stage_(loop_),
          folder_((std::filesystem::create_directories(dir_), dir_)), rt_{loop_,   random_, stage_, assets_,
                                                                          loader_, audio_,  urls_,  app_} {
        rt_.stores = &folder_;
        rt_.protectedStorage = &secrets_;
        const char* driver = std::getenv("VORLIK_BENCH_RENDERER");
        if (withRenderer && driver && *driver && std::string(driver) != "software") {
            SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver);
            SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
            window_ = SDL_CreateWindow("bench", 0, 0, platform::Stage::kWidth, platform::Stage::kHeight,
                                       SDL_WINDOW_HIDDEN);
            if (window_)
                sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_TARGETTEXTURE);
            if (sdlRenderer_)
                renderer_ = std::make_unique<platform::sdl::SdlRenderer>(sdlRenderer_, assets_);
        }
        if (withRenderer && !renderer_)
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
    shell::GameRoot& root() { return *root_; }
    platform::Stage& stage() { return stage_; }
    platform::EventLoop& loop() { return loop_; }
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

} // namespace bench
