// The game's real window, renderer and figures driven over a scripted road, for the figures that only a
// whole run shows: memory, CPU and frames drawn.
//
//   bench_road                  the road on the virtual clock, one frame per loop step: the start screen,
//                               the mode choice, the main menu, a fast two-player match to its end and
//                               back to the menu; prints peak and stage-by-stage RSS, CPU and frames drawn
//   bench_road --bare           a bare window with the same renderer, nothing drawn: the memory floor
//   bench_road --idle SECONDS   real time: the ready start screen, then the main menu, each sitting still
//                               for SECONDS; prints CPU % of one core and frames drawn per second
//   --target N                  the match's target (101, 201 or 301) for the road
//   --slow MS                   also prints every step of the road that took over MS ms of CPU, with the
//                               screen and the costly work it did (textures made, uploads, texts, blurs)
//
// Run it under the display to measure (Xvfb or a desktop); SDL_VIDEODRIVER=offscreen gives the software
// renderer.

#include "TableDriver.h"
#include "platform/Clip.h"
#include "platform/Container.h"
#include "platform/MemoryProtectedStorage.h"
#include "platform/Stage.h"
#include "platform/StoreFolder.h"
#include "platform/sdl/SdlApp.h"
#include "platform/sdl/SdlRenderer.h"
#include "shell/GameRoot.h"
#include "shell/ScreenId.h"
#include "shell/ScreenSwitcher.h"
#include "table/Card.h"
#include "table/MatchEnd.h"
#include "table/TableControls.h"
#include "table/TwoPlayerTableScreen.h"

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace {

// A line of /proc/self/status in MB ("VmRSS", "VmHWM").
double statusMb(const char* key) {
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::size_t n = std::strlen(key);
    while (std::getline(in, line))
        if (line.compare(0, n, key) == 0 && line.size() > n && line[n] == ':')
            return std::atof(line.c_str() + n + 1) / 1024.0;
    return 0;
}

// CPU time of the whole process (all threads, the driver's included) in ms.
double cpuMs() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    auto ms = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_usec) / 1000.0;
    };
    return ms(u.ru_utime) + ms(u.ru_stime);
}

// CPU time of the calling thread in ms: a frame's own work, whatever else the machine runs.
double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

double wallMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

platform::DisplayObject* findIn(platform::DisplayObject& root, std::string_view name) {
    if (root.name() == name)
        return &root;
    const auto k = root.kind();
    if (k == platform::DisplayObject::Kind::Container || k == platform::DisplayObject::Kind::Clip ||
        k == platform::DisplayObject::Kind::Stage)
        for (const auto& c : static_cast<platform::Container&>(root).children())
            if (auto* hit = findIn(*c, name))
                return hit;
    return nullptr;
}

bool shown(const platform::DisplayObject& obj) {
    const platform::DisplayObject* o = &obj;
    for (; o->parent(); o = o->parent())
        if (!o->visible())
            return false;
    return o->kind() == platform::DisplayObject::Kind::Stage;
}

// The app with stores in a folder of its own and secrets in memory, so a run touches no user data.
class Road {
  public:
    explicit Road(platform::EventLoop::TimeMode time)
        : dir_(std::filesystem::temp_directory_path() / ("vorlik-road-" + std::to_string(::getpid()))),
          app_("Vorlik", 800, 480, time), folder_((std::filesystem::create_directories(dir_), dir_)) {
        app_.runtime().stores = &folder_;
        app_.runtime().protectedStorage = &secrets_;
    }
    ~Road() {
        root_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    bool ok() const { return app_.ok(); }
    platform::sdl::SdlApp& app() { return app_; }
    shell::GameRoot& root() { return *root_; }
    void start() {
        root_ = std::make_unique<shell::GameRoot>(app_.runtime());
        root_->RunStartUp();
    }
    // Steps the loop for ms of the app's time (virtual: frames; real: paced frames).
    void run(double ms) {
        runUntil([] { return false; }, ms);
    }
    bool runUntil(const std::function<bool()>& done, double maxMs) {
        const double end = app_.loop().now() + maxMs;
        if (slowMs_ <= 0 || app_.loop().mode() != platform::EventLoop::TimeMode::Virtual) {
            app_.runWhile([&] { return !done() && app_.loop().now() < end; });
            return done();
        }
        while (!done() && app_.loop().now() < end)
            if (!stepNoted())
                break;
        return done();
    }
    // Prints the frames slower than ms.
    void noteSlowFrames(double ms) { slowMs_ = ms; }
    bool tap(platform::DisplayObject& obj) {
        platform::Rect b = obj.boundsIn(nullptr);
        if (b.empty())
            return false;
        app_.stage().click({b.x + b.w / 2, b.y + b.h / 2});
        return true;
    }
    bool tap(std::string_view name) {
        auto* obj = findIn(app_.stage(), name);
        return obj && tap(*obj);
    }
    bool isShown(std::string_view name) {
        auto* obj = findIn(app_.stage(), name);
        return obj && shown(*obj);
    }
    bool onScreen(shell::ScreenId id) { return root_->screens().isVisible(id); }
    table::TwoPlayerTableScreen& table() {
        return root_->screens().pageAs<table::TwoPlayerTableScreen>(shell::ScreenId::Screen6);
    }

  private:
    bool stepNoted() {
        auto* r = dynamic_cast<platform::sdl::SdlRenderer*>(app_.stage().renderer());
        const auto before = r ? r->counters() : platform::sdl::SdlRenderer::Counters{};
        const double t0 = wallMs(), c0 = threadCpuMs();
        const bool more = app_.step();
        const double ms = wallMs() - t0, cpu = threadCpuMs() - c0;
        if (cpu > slowMs_ && r) {
            const auto& after = r->counters();
            std::printf(
                "  slow frame at %.0f ms: %.2f ms (CPU %.2f ms)%s, textures made %llu, uploads %llu, texts "
                "%llu, blurs %llu\n",
                app_.loop().now(), ms, cpu,
                root_ && onScreen(shell::ScreenId::Screen6) ? " at the table" : "",
                static_cast<unsigned long long>(after.texturesMade - before.texturesMade),
                static_cast<unsigned long long>(after.uploads - before.uploads),
                static_cast<unsigned long long>(after.textsPainted - before.textsPainted),
                static_cast<unsigned long long>(after.blurs - before.blurs));
        }
        return more;
    }

    double slowMs_ = 0;
    std::filesystem::path dir_;
    platform::sdl::SdlApp app_;
    platform::StoreFolder folder_;
    platform::MemoryProtectedStorage secrets_;
    std::unique_ptr<shell::GameRoot> root_;
};

// What the renderer keeps of the art, for reading the memory figures.
std::string residentArt(platform::sdl::SdlApp& app) {
    auto* r = dynamic_cast<platform::sdl::SdlRenderer*>(app.stage().renderer());
    if (!r)
        return {};
    char line[160];
    const auto held = r->held();
    std::snprintf(line, sizeof line, "  atlas pages %zu, %.1f MB; other textures %zu, %.1f MB",
                  r->atlases().residentPages(), static_cast<double>(r->atlases().residentBytes()) / (1 << 20),
                  held.texts + held.filters + held.others,
                  static_cast<double>(held.textBytes + held.filterBytes + held.otherBytes) / (1 << 20));
    return line;
}

int bare() {
    platform::sdl::SdlApp app("Vorlik", 800, 480, platform::EventLoop::TimeMode::Virtual);
    if (!app.ok())
        return 1;
    app.runWhile([&] { return app.loop().now() < 1000; });
    std::printf("bare window (%s): peak RSS %.1f MB, RSS %.1f MB\n", app.rendererName().c_str(),
                statusMb("VmHWM"), statusMb("VmRSS"));
    return 0;
}

// Waits until the start screen's buttons show (the figures have loaded and the cover is gone).
bool toReadyStart(Road& road) {
    road.start();
    return road.runUntil([&] { return road.isShown("PlayButton"); }, 15000);
}

bool toMainMenu(Road& road) {
    road.tap("PlayButton");
    road.run(2000);
    road.tap("SinglePlayerNew");
    road.run(2500);
    return road.onScreen(shell::ScreenId::Screen2);
}

int idle(double seconds) {
    Road road(platform::EventLoop::TimeMode::Real);
    if (!road.ok() || !toReadyStart(road))
        return 1;
    road.run(3000); // the introduction's first remarks
    auto measure = [&](const char* what) {
        const std::size_t frames0 = road.app().frameStats().frames();
        const double cpu0 = cpuMs(), wall0 = wallMs();
        road.run(seconds * 1000);
        const double wall = wallMs() - wall0, cpu = cpuMs() - cpu0;
        const auto frames = static_cast<double>(road.app().frameStats().frames() - frames0);
        std::printf("%-12s over %.0f s: CPU %.1f %% of a core, %.1f frames drawn per second\n", what,
                    wall / 1000, 100.0 * cpu / wall, 1000.0 * frames / wall);
    };
    measure("start screen");
    if (!toMainMenu(road))
        return 1;
    road.run(3000);
    measure("main menu");
    std::printf("renderer %s\n", road.app().rendererName().c_str());
    return 0;
}

int roadRun(int target, double slowMs) {
    Road road(platform::EventLoop::TimeMode::Virtual);
    if (!road.ok())
        return 1;
    road.noteSlowFrames(slowMs);
    const double cpu0 = cpuMs();
    auto mark = [&](const char* where) {
        std::printf("%-22s RSS %6.1f MB  peak %6.1f MB  frames drawn %zu%s\n", where, statusMb("VmRSS"),
                    statusMb("VmHWM"), road.app().frameStats().frames(), residentArt(road.app()).c_str());
    };
    if (!toReadyStart(road))
        return 1;
    road.run(3000);
    mark("start screen");
    if (!toMainMenu(road))
        return 1;
    mark("main menu");
    road.root().settings.ShowHandId = 2;
    road.root().settings.TotalMachPoints = target;
    road.tap("NewGameButton");
    road.run(2500);
    auto& c = road.table().controls();
    if (!road.onScreen(shell::ScreenId::Screen6) || !road.tap(c.StartAnimation))
        return 1;
    int moves = 0;
    const bool ended = road.runUntil(
        [&] {
            if (road.table().matchEnd().lastWinner() >= 0)
                return true;
            if (bench::humanStep(road.root(), c, [&](platform::DisplayObject& obj) { road.tap(obj); }))
                ++moves;
            return false;
        },
        3'600'000);
    if (!ended)
        return 1;
    road.run(3000);
    mark("match end");
    road.tap(c.Screen6Result);
    road.run(3000);
    mark("back at the menu");
    const auto s = road.app().frameStats().summary(platform::FrameStats::Total);
    std::printf("road to %d (%s): %d human taps, %.1f s of game time, CPU %.0f ms, peak RSS %.1f MB, "
                "frames drawn %zu (p99 %.2f ms, max %.2f ms)\n",
                target, road.app().rendererName().c_str(), moves, road.app().loop().now() / 1000,
                cpuMs() - cpu0, statusMb("VmHWM"), s.frames, s.p99, s.max);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    int target = 101;
    double slowMs = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--bare") == 0)
            return bare();
        if (std::strcmp(argv[i], "--idle") == 0 && i + 1 < argc)
            return idle(std::atof(argv[i + 1]));
        if (std::strcmp(argv[i], "--target") == 0 && i + 1 < argc)
            target = std::atoi(argv[++i]);
        if (std::strcmp(argv[i], "--slow") == 0 && i + 1 < argc)
            slowMs = std::atof(argv[++i]);
    }
    return roadRun(target, slowMs);
}
