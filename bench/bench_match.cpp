// The CPU of a whole two-player match on the virtual clock, from the tap on the start overlay to the
// match result, with the real figures and no renderer: what the game's logic, timers and ticks cost.
// The human's side lays its first card each turn (handlers run directly, no hit-testing), at the fast
// setting; one benchmark per target.

#include "platform/AssetLibrary.h"
#include "platform/ClipLoader.h"
#include "platform/EventLoop.h"
#include "platform/MemoryProtectedStorage.h"
#include "platform/NullAudio.h"
#include "platform/Random.h"
#include "platform/RecordingAppControl.h"
#include "platform/RecordingUrlOpener.h"
#include "platform/Runtime.h"
#include "platform/Stage.h"
#include "platform/StoreFolder.h"
#include "shell/GameRoot.h"
#include "table/Card.h"
#include "table/MatchEnd.h"
#include "table/TableControls.h"
#include "table/TwoPlayerLauncher.h"
#include "table/TwoPlayerTableScreen.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

namespace {

double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

// One game on the virtual clock, its stores in a folder of its own.
class MatchGame {
  public:
    MatchGame()
        : dir_(std::filesystem::temp_directory_path() / ("vorlik-match-" + std::to_string(::getpid()))),
          assets_(platform::AssetLibrary::defaultAssetDir()), loader_(loop_, assets_), stage_(loop_),
          folder_((std::filesystem::create_directories(dir_), dir_)), rt_{loop_,   random_, stage_, assets_,
                                                                          loader_, audio_,  urls_,  app_} {
        rt_.stores = &folder_;
        rt_.protectedStorage = &secrets_;
        root_ = std::make_unique<shell::GameRoot>(rt_);
        root_->RunStartUp();
        loop_.advance(5000);
    }
    ~MatchGame() {
        root_.reset();
        stage_.removeChildren();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // Plays a match to `target`; false when it did not end.
    bool play(int target) {
        root_->settings.ShowHandId = 2;
        root_->settings.TotalMachPoints = target;
        table::TwoPlayerLauncher::NewGame(*root_);
        loop_.advance(2000);
        auto& table = root_->screens().pageAs<table::TwoPlayerTableScreen>(shell::ScreenId::Screen6);
        auto& c = table.controls();
        platform::Rect box = c.StartAnimation.globalMatrix().apply(c.StartAnimation.localBounds());
        stage_.click({box.x + box.w / 2, box.y + box.h / 2});
        auto& t = root_->table;
        for (int step = 0; step < 4'000'000; ++step) {
            if (table.matchEnd().lastWinner() >= 0)
                return true;
            if (c.AfterPlayButton.visible()) {
                stage_.dispatchClick(c.AfterPlayButton);
            } else if (t.MainMode == "WaitForClick") {
                for (int slot = 0; slot < 6; ++slot) {
                    const int pos = t.OwnCards[0][static_cast<std::size_t>(slot)];
                    if (pos >= 0) {
                        stage_.dispatchClick(*t.CardsImage[static_cast<std::size_t>(pos)]);
                        stage_.dispatchClick(c.Ok6Button);
                        break;
                    }
                }
            }
            loop_.advance(1);
        }
        return false;
    }

  private:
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
    std::unique_ptr<shell::GameRoot> root_;
};

void BM_WholeMatch(benchmark::State& state) {
    const int target = static_cast<int>(state.range(0));
    double cpu = 0;
    int matches = 0;
    for (auto _ : state) {
        MatchGame game; // start-up counts in the benchmark's time, not in cpu_ms
        const double t0 = threadCpuMs();
        if (!game.play(target)) {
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
