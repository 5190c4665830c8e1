// The app's entry: the real-time runtime with its window, the game object and its start-up, then the
// main loop until the app exits.
//
// Options for headless checks: see shell/CommandLine.cpp or run vorlik --help.
// The multiplayer service: --service HOST:PORT (else VORLIK_SERVICE, else 127.0.0.1:7350),
// --service-tls, --service-ca FILE. The social sign-in's launch parameters come from the environment
// (VORLIK_SITEBOX_GAMEID, VORLIK_FB_ACCESS_TOKEN), so a token never shows in the process list.

#include "online/ServiceAccess.h"
#include "platform/Renderer.h"
#include "platform/Stage.h"
#include "platform/sdl/SdlApp.h"
#include "shell/CommandLine.h"
#include "shell/GameRoot.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

double msSince(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

void printFrameStats(const platform::sdl::SdlApp& app) {
    std::printf("renderer %s\n%s", app.rendererName().c_str(), app.frameStats().report().c_str());
}

} // namespace

int main(int argc, char** argv) {
    const auto t0 = std::chrono::steady_clock::now();
    const auto command = shell::CommandLine::parse(std::vector<std::string>(argv + 1, argv + argc));
    if (command.outcome == shell::CommandLine::Outcome::Help) {
        std::fputs(command.message.c_str(), stdout);
        return 0;
    }
    if (command.outcome == shell::CommandLine::Outcome::Error) {
        std::fprintf(stderr, "%s\n", command.message.c_str());
        return 2;
    }
    const shell::CommandLine::Options& options = command.options;

    std::string serviceError;
    std::vector<std::string> serviceArgs;
    if (!options.service.empty())
        serviceArgs.insert(serviceArgs.end(), {"--service", options.service});
    if (options.serviceTls)
        serviceArgs.push_back("--service-tls");
    if (!options.serviceCa.empty())
        serviceArgs.insert(serviceArgs.end(), {"--service-ca", options.serviceCa});
    const auto service =
        online::ServiceAccess::settingsFrom(serviceArgs, std::getenv("VORLIK_SERVICE"), serviceError);
    if (!service) {
        std::fprintf(stderr, "vorlik: %s\n", serviceError.c_str());
        return 2;
    }
    online::ServiceAccess::Parameters launch;
    for (const auto& [name, variable] : {std::pair{"sitebox_gameid", "VORLIK_SITEBOX_GAMEID"},
                                         std::pair{"fb_access_token", "VORLIK_FB_ACCESS_TOKEN"}})
        if (const char* v = std::getenv(variable); v && *v)
            launch[name] = v;

    platform::sdl::SdlApp app("Vorlik", 800, 480);
    if (!app.ok())
        return 1;
    app.setFrameSync(options.frameStats);
    const double windowMs = msSince(t0);
    auto root = std::make_unique<shell::GameRoot>(app.runtime());
    root->serviceAccess().setSettings(*service);
    root->serviceAccess().setLaunchParameters(std::move(launch));
    root->RunStartUp();
    const double startUpMs = msSince(t0);
    const bool running = app.step();
    const double firstFrameMs = msSince(t0);

    if (options.measureStartup) {
        std::printf("window %.1f ms, start-up done %.1f ms, first frame %.1f ms\n", windowMs, startUpMs,
                    firstFrameMs);
        return 0;
    }
    if (!options.screenshot.empty()) {
        // The loop's clock follows the window's, so this waits for the app's own time to pass.
        if (running)
            app.runWhile([&] { return app.loop().now() < options.afterMs; });
        auto* renderer = app.stage().renderer();
        const bool saved = renderer && renderer->saveScreenshot(app.stage(), options.screenshot);
        if (options.frameStats)
            printFrameStats(app);
        return saved ? 0 : 1;
    }
    if (!running)
        return 0;
    const int code = app.run();
    if (options.frameStats)
        printFrameStats(app);
    root.reset();
    return code;
}
