#pragma once

#include "harness/GameApp.h"
#include "harness/TestService.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace harness {

// The real service (in-process, or external with VORLIK_TEST_SERVICE) and several app copies against it,
// each on its own virtual clock, in its own folder, with protected values in a file of that folder, and
// with the service access pointed at the service. The network answers in real time; the apps' clocks move
// in small steps meanwhile, so an answer lands between two steps as it would between two frames.
class OnlineApps {
  public:
    explicit OnlineApps(TestService::Adjust adjust = {});
    ~OnlineApps();

    // A new app copy, started, with its figures made (the start screen ready). With realPlayerFigure the
    // player's figure loads its part clips from the generated art (the computer's stays a stand-in), so
    // the avatar editor and the portraits have parts to work on.
    GameApp& add(const std::string& tag, bool renderer = false, bool realPlayerFigure = false);
    GameApp& app(std::size_t i) { return *apps_.at(i); }
    TestService& service() { return service_; }
    bool inProcess() const { return service_.inProcess(); }

    // How long a wait for the service may take in real time before it counts as failed: generous, since a
    // loaded machine running the sanitizer build answers in seconds what an idle one answers at once, and
    // a wait that succeeds returns as soon as its condition holds.
    static constexpr int kPatienceMs = 30000;

    // Moves every app's clock on by 1 ms at a time (paced: with real time, at most 1 ms at a time), taking
    // answers in as they arrive, until pred holds (true) or realTimeoutMs of real time passed (false).
    bool waitFor(const std::function<bool()>& pred, int realTimeoutMs = kPatienceMs);
    // The same with only these apps' clocks moving: the others stand still and take nothing in.
    bool waitFor(const std::function<bool()>& pred, const std::vector<GameApp*>& only,
                 int realTimeoutMs = kPatienceMs);
    // Paced waits: during a wait the clocks follow real time instead of running ahead of it, so a time-out
    // of the apps that races the service's answer (a challenge's answer and confirmation times) runs out
    // no sooner than beside a real service, however slowly a loaded machine answers. Waits for the apps'
    // own timers take their full time then.
    void setPacedWaits(bool paced) { pacedWaits_ = paced; }
    // Moves every app's clock on by ms, in steps of stepMs, taking answers in between.
    void advance(double ms, double stepMs = 10);
    // Takes in what has arrived for every app, without moving the clocks.
    void pump() { pumpAll(0); }
    // With VORLIK_SHOT_DIR set and a renderer, saves the app's frame there as <name>.png.
    void shot(GameApp& app, const std::string& name);

  private:
    void pumpAll(double ms);

    TestService service_;
    bool pacedWaits_ = false;
    std::vector<std::unique_ptr<GameApp>> apps_;
};

} // namespace harness
