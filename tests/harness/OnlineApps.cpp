/*
 * Runs several app copies against one service and moves their virtual clocks by hand. An app is
 * pointed at the service from its creation hook, started, and moved on until its figures have had
 * time to load; after that its clock stands still unless a wait or an advance moves it. The waits
 * tie the two kinds of time together: they sleep briefly in real time, then step the chosen apps,
 * so network answers and app timers can interleave.
 */
#include "harness/OnlineApps.h"

#include "harness/QueueRandom.h"
#include "harness/ZumbelStandIn.h"
#include "online/ServiceAccess.h"
#include "shell/FigureLoader.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace harness {

namespace {
constexpr double kFiguresReadyMs = 3200;
}

OnlineApps::OnlineApps(TestService::Adjust adjust) : service_(std::move(adjust), true) {}

OnlineApps::~OnlineApps() = default;

GameApp& OnlineApps::add(const std::string& tag, bool renderer, bool realPlayerFigure) {
    GameApp::Options o;
    o.tag = tag;
    o.renderer = renderer;
    o.fileSecrets = true;
    const auto settings = service_.clientSettings();
    // The captures are copies, so the hook holds no reference to locals of add. Without a real
    // player figure it returns early and leaves the figure factory as it was.
    o.onCreate = [settings, realPlayerFigure](shell::GameRoot& root) {
        root.serviceAccess().setSettings(settings);
        if (!realPlayerFigure)
            return;
        const auto context = mascot::ZumbelContext::from(root.rt);
        root.figures().setFactory([context](const std::string& list) -> std::unique_ptr<mascot::QW_Zumbel> {
            if (list == shell::FigureLoader::kPlayerList)
                return std::make_unique<mascot::QW_Zumbel>(context, list);
            return std::make_unique<testing_support::ZumbelStandIn>(context, list);
        });
    };
    apps_.push_back(std::make_unique<GameApp>(std::move(o), std::make_unique<QueueRandom>()));
    auto& app = *apps_.back();
    app.start();
    app.advance(kFiguresReadyMs);
    return app;
}

void OnlineApps::pumpAll(double ms) {
    for (auto& a : apps_)
        a->advance(ms);
}

bool OnlineApps::waitFor(const std::function<bool()>& pred, int realTimeoutMs) {
    std::vector<GameApp*> all;
    for (auto& a : apps_)
        all.push_back(a.get());
    return waitFor(pred, all, realTimeoutMs);
}

bool OnlineApps::waitFor(const std::function<bool()>& pred, const std::vector<GameApp*>& only,
                         int realTimeoutMs) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(realTimeoutMs);
    auto last = Clock::now();
    // The condition is tested before any sleep, so one that already holds moves no clock. It is
    // also tested after the last step before the deadline counts.
    while (!pred()) {
        std::this_thread::sleep_for(std::chrono::microseconds(300));
        const auto now = Clock::now();
        if (now > deadline)
            return false;
        // Paced, a round that took 0.4 ms moves the clocks 0.4 ms and one that took 20 ms moves
        // them just 1 ms. Unpaced, each round is worth 1 ms however short it was.
        const double ms =
            pacedWaits_ ? std::min(1.0, std::chrono::duration<double, std::milli>(now - last).count()) : 1.0;
        last = now;
        for (auto* a : only)
            a->advance(ms);
    }
    return true;
}

void OnlineApps::advance(double ms, double stepMs) {
    // The last step is cut to what is left: 25 ms in steps of 10 runs as 10, 10 and 5. stepMs must
    // be above zero, or the loop would not end.
    for (double done = 0; done < ms; done += stepMs)
        pumpAll(std::min(stepMs, ms - done));
}

void OnlineApps::shot(GameApp& app, const std::string& name) {
    const char* dir = std::getenv("VORLIK_SHOT_DIR");
    if (!dir || !*dir)
        return;
    std::filesystem::create_directories(dir);
    app.harness().screenshot((std::filesystem::path(dir) / (name + ".png")).string());
}

} // namespace harness
