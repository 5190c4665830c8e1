#include "harness/GameApp.h"

#include "harness/ZumbelStandIn.h"
#include "platform/FileProtectedStorage.h"
#include "platform/MemoryProtectedStorage.h"
#include "shell/FigureLoader.h"

#include <fstream>
#include <random>

namespace harness {

namespace {
std::unique_ptr<platform::ProtectedStorage> makeSecrets(bool inFile, const std::filesystem::path& dir) {
    if (inFile)
        return std::make_unique<platform::FileProtectedStorage>(dir / "secrets");
    return std::make_unique<platform::MemoryProtectedStorage>();
}
} // namespace

// dir_ must be declared before folder_ and secrets_, which take their paths from it; the class's
// member order decides this, not the list here.
GameApp::GameApp(Options options, std::unique_ptr<platform::Random> random)
    : options_(std::move(options)), dir_(makeDir(options_.tag)), random_(std::move(random)),
      folder_(dir_ / "stores"), secrets_(makeSecrets(options_.fileSecrets, dir_)) {
    makeRuntime();
}

GameApp::~GameApp() {
    // Users go before what they use: app, runtime, harness, then the folder. The error code keeps
    // a failed removal from throwing out of the destructor.
    root_.reset();
    rt_.reset();
    harness_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

void GameApp::makeRuntime() {
    AppHarness::Options o;
    o.renderer = options_.renderer;
    harness_ = std::make_unique<AppHarness>(o);
    auto& h = *harness_;
    // Passes this object's random_, not the harness's own, so a renewed runtime goes on with the
    // same generator.
    rt_.emplace(platform::Runtime{h.loop(), *random_, h.stage(), h.assets(), h.loader(), h.audio(), h.urls(),
                                  h.app()});
    rt_->stores = &folder_;
    rt_->protectedStorage = secrets_.get();
    if (options_.ads)
        rt_->ads = &ads;
}

shell::GameRoot& GameApp::createOnly() {
    root_ = std::make_unique<shell::GameRoot>(*rt_);
    root_->figures().setFactory(testing_support::ZumbelStandIn::factory(*rt_));
    if (options_.onCreate)
        options_.onCreate(*root_);
    return *root_;
}

shell::GameRoot& GameApp::start() {
    createOnly().RunStartUp();
    return *root_;
}

shell::GameRoot& GameApp::restart() {
    // Without this reset, createOnly would build the new app while the old one still lived.
    root_.reset();
    return start();
}

void GameApp::renewRuntime() {
    root_.reset();
    rt_.reset();
    harness_.reset();
    makeRuntime();
}

std::filesystem::path GameApp::storeFile(const std::string& name) const {
    return dir_ / "stores" / (name + ".json");
}

void GameApp::writeRaw(const std::string& name, const std::string& bytes) {
    std::filesystem::create_directories(dir_ / "stores");
    std::ofstream(storeFile(name), std::ios::binary | std::ios::trunc) << bytes;
}

void GameApp::writeData(const std::string& name, const nlohmann::json& data) {
    writeRaw(name, nlohmann::json{{"Data", data}}.dump());
}

nlohmann::json GameApp::readData(const std::string& name) const {
    std::ifstream in(storeFile(name), std::ios::binary);
    if (!in)
        return nullptr;
    // With exceptions off, broken JSON yields a discarded value, which is no object, so the result
    // is null.
    auto doc = nlohmann::json::parse(in, nullptr, false);
    if (!doc.is_object() || !doc.contains("Data"))
        return nullptr;
    return doc["Data"];
}

std::filesystem::path GameApp::makeDir(const std::string& tag) {
    std::random_device rd;
    auto dir = std::filesystem::temp_directory_path() /
               ("vorlik-" + tag + "-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(dir);
    return dir;
}

} // namespace harness
