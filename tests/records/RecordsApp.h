#pragma once

#include "SteadyRandom.h"
#include "harness/AppHarness.h"
#include "platform/MemoryProtectedStorage.h"
#include "platform/StoreFolder.h"
#include "harness/ZumbelStandIn.h"
#include "shell/FigureLoader.h"
#include "shell/GameRoot.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>

// One app on the virtual clock with its own store folder, which outlives restart() so a second app reads
// what the first one wrote. The random source answers every draw with one settable number.
class RecordsApp {
  public:
    RecordsApp() : dir_(makeDir()), folder_(dir_ / "stores") { start(); }
    ~RecordsApp() {
        root_.reset();
        harness_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    shell::GameRoot& root() { return *root_; }
    SteadyRandom& random() { return random_; }
    void advance(double ms) { harness_->advance(ms); }

    // Ends the app and starts a new one on the same store folder.
    shell::GameRoot& restart() {
        root_.reset();
        rt_.reset();
        harness_.reset();
        start();
        return *root_;
    }

    std::filesystem::path storeFile(const std::string& name) const {
        return dir_ / "stores" / (name + ".json");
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
    void writeRaw(const std::string& name, const std::string& bytes) {
        std::filesystem::create_directories(dir_ / "stores");
        std::ofstream(storeFile(name), std::ios::binary | std::ios::trunc) << bytes;
    }

  private:
    void start() {
        harness_ = std::make_unique<harness::AppHarness>();
        rt_.emplace(platform::Runtime{harness_->loop(), random_, harness_->stage(), harness_->assets(),
                                      harness_->loader(), harness_->audio(), harness_->urls(),
                                      harness_->app()});
        rt_->stores = &folder_;
        rt_->protectedStorage = &secrets_;
        root_ = std::make_unique<shell::GameRoot>(*rt_);
        root_->figures().setFactory(testing_support::ZumbelStandIn::factory(*rt_));
        root_->RunStartUp();
        harness_->advance(5000);
    }
    static std::filesystem::path makeDir() {
        std::random_device rd;
        auto dir = std::filesystem::temp_directory_path() /
                   ("vorlik-records-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(dir);
        return dir;
    }

    std::filesystem::path dir_;
    SteadyRandom random_;
    platform::StoreFolder folder_;
    platform::MemoryProtectedStorage secrets_;
    std::unique_ptr<harness::AppHarness> harness_;
    std::optional<platform::Runtime> rt_;
    std::unique_ptr<shell::GameRoot> root_;
};
