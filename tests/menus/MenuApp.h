#pragma once

#include "MenuRandom.h"
#include "harness/AppHarness.h"
#include "platform/Clip.h"
#include "platform/MemoryProtectedStorage.h"
#include "platform/ScriptedAdProvider.h"
#include "platform/StoreFolder.h"
#include "harness/ZumbelStandIn.h"
#include "shell/FigureLoader.h"
#include "shell/GameRoot.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

// One app on the virtual clock, driven as a player drives it: taps on named controls through the stage's
// hit-testing, the Back key and the passing of time. Its stores live in a data folder of its own, which
// the test may fill before start().
class MenuApp {
  public:
    explicit MenuApp(bool renderer = false)
        : dir_(makeDir()), harness_(options(renderer)),
          folder_(dir_), rt_{harness_.loop(),   random_,          harness_.stage(), harness_.assets(),
                             harness_.loader(), harness_.audio(), harness_.urls(),  harness_.app()} {
        rt_.stores = &folder_;
        rt_.protectedStorage = &secrets_;
        rt_.ads = &ads;
    }
    ~MenuApp() {
        root_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // The app object alone; the test runs start-up itself.
    shell::GameRoot& createOnly() {
        root_ = std::make_unique<shell::GameRoot>(rt_);
        root_->figures().setFactory(testing_support::ZumbelStandIn::factory(rt_));
        return *root_;
    }
    // Start-up, then the wait for the figures (3000 ms and their loading), so the start screen is ready.
    shell::GameRoot& start() {
        root_ = std::make_unique<shell::GameRoot>(rt_);
        root_->figures().setFactory(testing_support::ZumbelStandIn::factory(rt_));
        root_->RunStartUp();
        advance(3200);
        return *root_;
    }
    shell::GameRoot& root() { return *root_; }
    harness::AppHarness& harness() { return harness_; }
    MenuRandom& random() { return random_; }
    void advance(double ms) { harness_.advance(ms); }
    void pressBack() { harness_.pressBack(); }
    int exits() const { return const_cast<MenuApp*>(this)->harness_.app().exits; }
    const std::vector<std::string>& opened() { return harness_.urls().opened; }

    // A tap on the control of that name; true when the tap reached it (nothing covered it).
    bool tap(const std::string& name) { return harness_.tap(name); }
    bool shown(shell::ScreenId id) { return root_->screens().isVisible(id); }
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
        auto* f = testing_support::ZumbelStandIn::of(root_->pcFigure());
        if (!f)
            return 0;
        return static_cast<std::size_t>(std::count(f->animations.begin(), f->animations.end(), label));
    }
    std::string lastLabel() {
        auto* f = testing_support::ZumbelStandIn::of(root_->pcFigure());
        return f && !f->animations.empty() ? f->animations.back() : std::string();
    }

    std::filesystem::path storeFile(const std::string& name) const { return dir_ / (name + ".json"); }
    void writeData(const std::string& name, const nlohmann::json& data) {
        std::ofstream(storeFile(name), std::ios::binary) << nlohmann::json{{"Data", data}}.dump();
    }
    // The "Data" list on disk, or null when the file is missing or has none.
    nlohmann::json readData(const std::string& name) const {
        std::ifstream in(storeFile(name), std::ios::binary);
        if (!in)
            return nullptr;
        auto doc = nlohmann::json::parse(in, nullptr, false);
        if (!doc.is_object() || !doc.contains("Data"))
            return nullptr;
        return doc["Data"];
    }
    // Every store's contents, to see that a step wrote nothing.
    nlohmann::json allStores() const {
        nlohmann::json all;
        for (const char* s : {"SharedVorlikData", "SharedVorlikContinueData", "SharedZumbelData",
                              "SharedLanguageData", "SharedPlayerData"})
            all[s] = readData(s);
        return all;
    }

    platform::ScriptedAdProvider ads;

  private:
    static harness::AppHarness::Options options(bool renderer) {
        harness::AppHarness::Options o;
        o.renderer = renderer;
        return o;
    }
    static std::filesystem::path makeDir() {
        std::random_device rd;
        auto dir = std::filesystem::temp_directory_path() /
                   ("vorlik-menus-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(dir);
        return dir;
    }

    std::filesystem::path dir_;
    MenuRandom random_;
    harness::AppHarness harness_;
    platform::StoreFolder folder_;
    platform::MemoryProtectedStorage secrets_;
    platform::Runtime rt_;
    std::unique_ptr<shell::GameRoot> root_;
};
