#pragma once

#include "platform/AssetLibrary.h"
#include "platform/BitmapData.h"
#include "platform/ClipLoader.h"
#include "platform/EventLoop.h"
#include "platform/Random.h"
#include "platform/RecordingAppControl.h"
#include "platform/RecordingAudio.h"
#include "platform/RecordingUrlOpener.h"
#include "platform/Runtime.h"
#include "platform/Stage.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform::sdl {
class SdlRenderer;
}

namespace harness {

// A whole runtime on virtual time for tests: stage, loop, assets, loader and recording fakes for sound,
// web addresses and exit, optionally with an offscreen SDL renderer for screenshots and real text
// metrics. Several harnesses can live in one process.
class AppHarness {
  public:
    struct Options {
        bool renderer = false;
        std::string assetDir = platform::AssetLibrary::defaultAssetDir();
        std::vector<double> random; // scripted numbers; empty for a seeded generator
        std::uint64_t seed = 1;

        // The usual options plus the offscreen renderer.
        static Options withRenderer() {
            Options o;
            o.renderer = true;
            return o;
        }
    };

    AppHarness();
    explicit AppHarness(Options options);
    ~AppHarness();
    AppHarness(const AppHarness&) = delete;
    AppHarness& operator=(const AppHarness&) = delete;

    platform::Runtime& runtime() { return *runtime_; }
    platform::EventLoop& loop() { return loop_; }
    platform::Stage& stage() { return *stage_; }
    platform::AssetLibrary& assets() { return assets_; }
    platform::ClipLoader& loader() { return loader_; }
    platform::Random& random() { return *random_; }
    platform::ScriptedRandom* scripted() { return scripted_; }
    platform::RecordingAudio& audio() { return audio_; }
    platform::RecordingUrlOpener& urls() { return urls_; }
    platform::RecordingAppControl& app() { return app_; }
    platform::sdl::SdlRenderer* renderer() { return renderer_.get(); }

    // By path of names from the stage ("Screen1/PlayButton"), or, for a single name, the first match
    // anywhere in the tree (depth first, in draw order). nullptr when absent.
    platform::DisplayObject* find(std::string_view pathOrName);
    template <class T> T* findAs(std::string_view pathOrName) { return dynamic_cast<T*>(find(pathOrName)); }
    static platform::DisplayObject* findIn(platform::DisplayObject& root, std::string_view name);

    // A tap at the object's centre through the stage's hit-testing. True when the click reached the
    // object (it or something inside it was the target, or it lies on the target's path to the stage).
    bool tap(std::string_view pathOrName);
    bool tap(platform::DisplayObject& obj);
    // A tap at a layout point.
    platform::DisplayObject* tapAt(double x, double y);
    // Runs the object's handlers and its ancestors' as a click on it would, without hit-testing.
    bool tapDirect(std::string_view pathOrName);

    // Back key; its default action (exit) goes to app() unless a handler suppressed it.
    void pressBack();
    void typeText(const std::string& utf8) { stage_->textInput(utf8); }
    void pressEnter() { stage_->keyDown(platform::Key::Enter); }

    void advance(double ms) { loop_.advance(ms); }
    // Frame of a clip (0 when not a clip or missing), effective visibility (itself and every ancestor,
    // and on the stage), plain text of a text field (empty when not one).
    int frameOf(std::string_view pathOrName);
    bool isShown(std::string_view pathOrName);
    static bool isShown(const platform::DisplayObject& obj);
    std::string textOf(std::string_view pathOrName);

    // Needs the renderer; false or an empty bitmap without one.
    bool screenshot(const std::string& path);
    std::shared_ptr<platform::BitmapData> capture();

  private:
    Options options_;
    platform::EventLoop loop_{platform::EventLoop::TimeMode::Virtual};
    std::unique_ptr<platform::Random> random_;
    platform::ScriptedRandom* scripted_ = nullptr;
    platform::AssetLibrary assets_;
    platform::ClipLoader loader_;
    std::unique_ptr<platform::Stage> stage_;
    platform::RecordingAudio audio_;
    platform::RecordingUrlOpener urls_;
    platform::RecordingAppControl app_;
    std::unique_ptr<platform::sdl::SdlRenderer> renderer_;
    std::unique_ptr<platform::Runtime> runtime_;
};

} // namespace harness
