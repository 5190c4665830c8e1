#pragma once

#include "harness/AppHarness.h"
#include "harness/GameApp.h"
#include "harness/QueueRandom.h"
#include "harness/ZumbelStandIn.h"
#include "platform/Clip.h"
#include "shell/FigureLoader.h"
#include "shell/GameRoot.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

// One app on the virtual clock, driven as a player drives it: taps on named controls through the stage's
// hit-testing, the Back key and the passing of time. Its stores live in a data folder of its own, which
// the test may fill before start().
class MenuApp : public harness::GameApp {
  public:
    explicit MenuApp(bool renderer = false)
        : GameApp(options(renderer), std::make_unique<harness::QueueRandom>()) {}

    // Start-up, then the wait for the figures (3000 ms and their loading), so the start screen is ready.
    shell::GameRoot& start() {
        GameApp::start();
        advance(3200);
        return root();
    }
    // Every draw of the app comes from this queue.
    harness::QueueRandom& random() { return static_cast<harness::QueueRandom&>(GameApp::random()); }
    void pressBack() { harness().pressBack(); }
    int exits() { return app().exits; }
    const std::vector<std::string>& opened() { return urls().opened; }

    // A tap on the control of that name; true when the tap reached it (nothing covered it).
    bool tap(const std::string& name) { return harness().tap(name); }
    bool shown(shell::ScreenId id) { return root().screens().isVisible(id); }
    // The one screen shown, or -1 when none or several are.
    int current() {
        int found = -1;
        for (const auto id : shell::kAllScreens)
            if (shown(id)) {
                if (found >= 0)
                    return -1;
                found = static_cast<int>(id);
            }
        return found;
    }

    // From the ready start screen through the mode choice to the main menu, waiting out each ad pause.
    void toMainMenu() {
        tap("PlayButton");
        advance(2000);
        tap("SinglePlayerNew");
        advance(2000);
    }

    // How often the computer figure has played a label so far.
    std::size_t played(const std::string& label) {
        auto* f = testing_support::ZumbelStandIn::of(root().pcFigure());
        if (!f)
            return 0;
        return static_cast<std::size_t>(std::count(f->animations.begin(), f->animations.end(), label));
    }
    std::string lastLabel() {
        auto* f = testing_support::ZumbelStandIn::of(root().pcFigure());
        return f && !f->animations.empty() ? f->animations.back() : std::string();
    }

    // The stand-in computer figure, null before it is made.
    testing_support::ZumbelStandIn* figure() { return testing_support::ZumbelStandIn::of(root().pcFigure()); }

    // The bytes of a store file as they lie on disk, empty when it is missing.
    std::string storeBytes(const std::string& name) const {
        std::ifstream in(storeFile(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Every store's contents, to see that a step wrote nothing.
    nlohmann::json allStores() const {
        nlohmann::json all;
        for (const char* s : {"SharedVorlikData", "SharedVorlikContinueData", "SharedZumbelData",
                              "SharedLanguageData", "SharedPlayerData"})
            all[s] = readData(s);
        return all;
    }

  private:
    static Options options(bool renderer) {
        Options o;
        o.tag = "menus";
        o.renderer = renderer;
        return o;
    }
};
