#pragma once

#include "harness/AppHarness.h"
#include "platform/ProtectedStorage.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/ScriptedAdProvider.h"
#include "platform/StoreFolder.h"
#include "shell/GameRoot.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace harness {

// The whole game on the virtual clock with recording doubles and the stand-in mascot figures, living in a
// temporary data folder of its own (stores under "stores"). The folder outlives restart(), so a second app
// reads what the first one wrote; the test may fill it before start(). Screen, menu and record tests build
// their fixtures on it.
class GameApp {
  public:
    struct Options {
        std::string tag = "game"; // names the temporary folder
        bool renderer = false;    // an offscreen renderer, for screenshots and real text metrics
        bool fileSecrets = false; // protected values in a file of the folder (else in memory)
        bool ads = true;          // the scripted ad provider `ads` serves the app
        // Runs on every new app object before its start-up (also after restart()).
        std::function<void(shell::GameRoot&)> onCreate;
    };

    GameApp(Options options, std::unique_ptr<platform::Random> random);
    virtual ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    // The runtime the app is (or will be) built on.
    platform::Runtime& runtime() { return *rt_; }
    // The app object alone, with the stand-in figures; the test runs start-up itself.
    shell::GameRoot& createOnly();
    // The app object and its start-up.
    shell::GameRoot& start();
    // Ends the app and starts a new one on the same data folder, clock and stage.
    shell::GameRoot& restart();
    // Ends the app and replaces the clock, stage and recording doubles with fresh ones.
    void renewRuntime();

    shell::GameRoot& root() { return *root_; }
    AppHarness& harness() { return *harness_; }
    platform::EventLoop& loop() { return harness_->loop(); }
    platform::Stage& stage() { return harness_->stage(); }
    platform::RecordingAppControl& app() { return harness_->app(); }
    platform::RecordingUrlOpener& urls() { return harness_->urls(); }
    platform::ProtectedStorage& secrets() { return *secrets_; }
    void advance(double ms) { harness_->advance(ms); }

    std::filesystem::path storeFile(const std::string& name) const;
    void writeRaw(const std::string& name, const std::string& bytes);
    // Writes a store file holding `data` as its "Data" list.
    void writeData(const std::string& name, const nlohmann::json& data);
    // The "Data" list on disk, or null when the file is missing or has none.
    nlohmann::json readData(const std::string& name) const;

    platform::ScriptedAdProvider ads;

  protected:
    platform::Random& random() { return *random_; }

  private:
    void makeRuntime();
    static std::filesystem::path makeDir(const std::string& tag);

    Options options_;
    std::filesystem::path dir_;
    std::unique_ptr<platform::Random> random_;
    platform::StoreFolder folder_;
    std::unique_ptr<platform::ProtectedStorage> secrets_;
    std::unique_ptr<AppHarness> harness_;
    std::optional<platform::Runtime> rt_;
    std::unique_ptr<shell::GameRoot> root_;
};

} // namespace harness
