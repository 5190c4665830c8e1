#pragma once

#include "platform/AppControl.h"
#include "platform/AssetLibrary.h"
#include "platform/ClipLoader.h"
#include "platform/EventLoop.h"
#include "platform/FrameStats.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/Stage.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlContext.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlUrlOpener.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace platform::sdl {

// The app's window and main loop. It owns every runtime service and hands them out as a Runtime. Each
// iteration polls input (mouse and touch become stage clicks in layout coordinates, Back/Escape, Enter,
// Backspace and typed text), runs the event loop up to the wall clock and draws at the display's rate.
// While nothing has work (no clip's time matters, no busy frame callback, no timer due, no frame owed)
// the real-time loop sleeps until the next due time, a window event or posted work, instead of waking
// every frame; the timers, ticks and frames it runs stay the same.
// The 800 x 480 layout is stretched over the whole window in both directions.
class SdlApp final : public AppControl {
  public:
    // time: Real follows the wall clock; Virtual moves the loop's clock one frame per step and never
    // sleeps (scripted measuring runs of the real window and renderer).
    SdlApp(const std::string& title, int width = 800, int height = 480,
           EventLoop::TimeMode time = EventLoop::TimeMode::Real);
    ~SdlApp() override;
    SdlApp(const SdlApp&) = delete;
    SdlApp& operator=(const SdlApp&) = delete;

    bool ok() const { return window_ && renderer_; }
    Runtime& runtime() { return runtime_; }
    Stage& stage() { return stage_; }
    EventLoop& loop() { return loop_; }
    AssetLibrary& assets() { return assets_; }
    SDL_Window* window() const { return window_; }
    // How long each frame's work took (waiting for the display's refresh left out).
    const FrameStats& frameStats() const { return stats_; }
    FrameStats& frameStats() { return stats_; }
    // Makes each frame wait until its drawing has finished, so the draw figures include work a driver
    // would otherwise do later (a GPU, or a software GL rasteriser running in its own threads). For
    // measuring only: it costs a read-back per frame.
    void setFrameSync(bool on) { syncFrames_ = on; }
    // The SDL render driver in use ("software", "opengl" ...), empty without one.
    std::string rendererName() const;

    // Runs until the window closes or the app asks to exit; returns the process exit code.
    int run();
    // One iteration of the loop (for embedding); false once the app should end.
    bool step();
    // Runs paced iterations while more() holds; false once the app should end.
    bool runWhile(const std::function<bool()>& more);

    void requestExit() override { exit_ = true; }
    bool exitRequested() const override { return exit_; }

  private:
    void handle(const SDL_Event& e);
    Point toLayout(int x, int y) const;
    void createRenderer();
    // Sleeps while nothing has work (real time only); true when it slept.
    bool sleepWhileIdle();

    SdlContext context_;
    EventLoop loop_;
    SeededRandom random_;
    AssetLibrary assets_;
    ClipLoader loader_;
    Stage stage_;
    SdlAudio audio_;
    SdlUrlOpener urls_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlRenderer> drawer_;
    Runtime runtime_;
    FrameStats stats_;
    bool vsync_ = false; // presenting waits for the display's refresh
    bool syncFrames_ = false;
    bool exit_ = false;
    std::uint32_t wakeEvent_ = 0; // pushed when work is posted from another thread
    bool hasWaited_ = false;      // waited_ holds an event that ended a sleep, not handled yet
    std::unique_ptr<SDL_Event> waited_;
};

} // namespace platform::sdl
