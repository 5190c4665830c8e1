#pragma once

#include "platform/AssetLibrary.h"
#include "platform/Clip.h"
#include "platform/ClipLoader.h"
#include "platform/EventLoop.h"
#include "platform/FileProtectedStorage.h"
#include "platform/Random.h"
#include "platform/RecordingAppControl.h"
#include "platform/RecordingAudio.h"
#include "platform/RecordingUrlOpener.h"
#include "platform/Runtime.h"
#include "platform/ScriptedAdProvider.h"
#include "platform/Stage.h"
#include "platform/StoreFolder.h"
#include "platform/TextField.h"
#include "harness/ZumbelStandIn.h"
#include "shell/FigureLoader.h"
#include "shell/GameRoot.h"
#include "shell/MascotSwitch.h"
#include "table/Card.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>

// One app on a virtual clock with recording doubles and its own data folder, for the shell's tests.
// The data folder outlives restart(), so a second app can read what the first one stored.
class ShellApp {
  public:
    ShellApp()
        : dir_(makeDir()), loop_(platform::EventLoop::TimeMode::Virtual), random_(7), stage_(loop_),
          assets_(platform::AssetLibrary::defaultAssetDir()), loader_(loop_, assets_),
          folder_(dir_ / "stores"), secrets_(dir_ / "secrets") {}
    ~ShellApp() {
        root_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    platform::Runtime runtime() {
        platform::Runtime rt{loop_, random_, stage_, assets_, loader_, audio_, urls_, app_};
        rt.ads = &ads;
        rt.stores = &folder_;
        rt.protectedStorage = &secrets_;
        return rt;
    }
    // Makes the app and runs start-up (after any files the test wrote).
    shell::GameRoot& start() {
        rt_.emplace(runtime());
        root_ = std::make_unique<shell::GameRoot>(*rt_);
        root_->figures().setFactory(testing_support::ZumbelStandIn::factory(*rt_));
        root_->RunStartUp();
        return *root_;
    }
    // Ends the app and starts a new one on the same data folder.
    shell::GameRoot& restart() {
        root_.reset();
        return start();
    }
    shell::GameRoot& root() { return *root_; }
    platform::EventLoop& loop() { return loop_; }
    platform::Stage& stage() { return stage_; }
    platform::FileProtectedStorage& secrets() { return secrets_; }
    platform::RecordingAppControl& app() { return app_; }
    platform::RecordingUrlOpener& urls() { return urls_; }

    std::filesystem::path storeFile(const std::string& name) const {
        return dir_ / "stores" / (name + ".json");
    }
    void writeRaw(const std::string& name, const std::string& bytes) {
        std::filesystem::create_directories(dir_ / "stores");
        std::ofstream(storeFile(name), std::ios::binary) << bytes;
    }
    void writeData(const std::string& name, const nlohmann::json& data) {
        writeRaw(name, nlohmann::json{{"Data", data}}.dump());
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

    platform::ScriptedAdProvider ads;

  private:
    static std::filesystem::path makeDir() {
        std::random_device rd;
        auto dir = std::filesystem::temp_directory_path() /
                   ("vorlik-shell-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(dir);
        return dir;
    }

    std::filesystem::path dir_;
    platform::EventLoop loop_;
    platform::SeededRandom random_;
    platform::Stage stage_;
    platform::AssetLibrary assets_;
    platform::ClipLoader loader_;
    platform::RecordingAudio audio_;
    platform::RecordingUrlOpener urls_;
    platform::RecordingAppControl app_;
    platform::StoreFolder folder_;
    platform::FileProtectedStorage secrets_;
    std::optional<platform::Runtime> rt_;
    std::unique_ptr<shell::GameRoot> root_;
};
