#include "platform/sdl/SdlApp.h"
#include "platform/sdl/SoftwareRasteriser.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>

namespace platform::sdl {

namespace {

// The longest a still app sleeps at once, so a caller's runWhile condition is looked at now and then.
constexpr double kMaxSleepMs = 250.0;

double msBetween(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// The index of the render driver with this name, or -1.
int driverIndex(const char* name) {
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && info.name && std::strcmp(info.name, name) == 0)
            return i;
    }
    return -1;
}

// Whether this renderer draws through OpenGL (or GLES) on a rasteriser that runs on the CPU. It asks the
// renderer's own context, which SDL leaves current after making the renderer.
bool drawsThroughSoftwareGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 || !info.name ||
        std::strncmp(info.name, "opengl", 6) != 0 || !SDL_GL_GetCurrentContext())
        return false;
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kGlRenderer = 0x1F01;
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    return name && isSoftwareRasteriser(reinterpret_cast<const char*>(name));
}

} // namespace

SdlApp::SdlApp(const std::string& title, int width, int height, EventLoop::TimeMode time)
    : context_(SDL_INIT_VIDEO | SDL_INIT_EVENTS), loop_(time),
      random_(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count())),
      assets_(AssetLibrary::defaultAssetDir()), loader_(loop_, assets_), stage_(loop_),
      audio_(assets_.assetDir()), runtime_{loop_, random_, stage_, assets_, loader_, audio_, urls_, *this} {
    stage_.setAudio(&audio_);
    if (!context_.ok())
        return;
    window_ =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::max(width, 320),
                         std::max(height, 192), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_)
        return;
    createRenderer();
    if (!renderer_)
        return;
    drawer_ = std::make_unique<SdlRenderer>(renderer_, assets_);
    stage_.setRenderer(drawer_.get());
    SDL_StopTextInput(); // typing is on only while an input field has the focus
    waited_ = std::make_unique<SDL_Event>();
    // Work posted from another thread (network answers) ends a sleep through an event of our own.
    wakeEvent_ = SDL_RegisterEvents(1);
    if (wakeEvent_ != static_cast<std::uint32_t>(-1))
        loop_.setWakeUp([type = wakeEvent_] {
            SDL_Event e{};
            e.type = type;
            SDL_PushEvent(&e);
        });
}

SdlApp::~SdlApp() {
    loop_.setWakeUp({});
    if (drawer_)
        drawer_->cancelPending(); // leaving waits for no decode nobody will see
    stage_.setRenderer(nullptr);
    stage_.setAudio(nullptr);
    stage_.removeChildren();
    drawer_.reset();
    if (renderer_)
        SDL_DestroyRenderer(renderer_);
    if (window_)
        SDL_DestroyWindow(window_);
}

void SdlApp::createRenderer() {
    // The app never calls the graphics API itself, so SDL may batch its draw calls even when a driver is
    // named (naming one turns batching off by default).
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // The offscreen video driver, and a machine with no GPU device at all, have no GPU behind them: an
    // accelerated renderer there is a software GL rasteriser, many times slower than SDL's own software
    // renderer, and loading it alone keeps tens of megabytes resident. A driver named by the user wins.
    // For the same reason the software renderer's window surface there must be a plain one, not a
    // texture that SDL would draw through that rasteriser on every present.
    const char* video = SDL_GetCurrentVideoDriver();
    const bool offscreen = video && std::strcmp(video, "offscreen") == 0;
    const char* wanted = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const bool named = wanted && *wanted;
    const bool noGpu = !named && !offscreen && !hasGpuDevice();
    if (offscreen || noGpu)
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!named && (offscreen || noGpu))
        renderer_ = SDL_CreateRenderer(window_, driverIndex("software"), SDL_RENDERER_SOFTWARE);
    if (!renderer_)
        renderer_ = SDL_CreateRenderer(
            window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    // An "accelerated" renderer on a desktop without a GPU driver is a GL rasteriser on the CPU: it
    // costs several times the CPU and memory of SDL's software renderer for the same picture, so that
    // one takes over, with its window surface a plain one for the same reason. The loop paces itself,
    // so losing the renderer's vsync costs nothing.
    if (!named && drawsThroughSoftwareGl(renderer_)) {
        SDL_DestroyRenderer(renderer_);
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer_ = SDL_CreateRenderer(window_, driverIndex("software"), SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_)
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    // Without a display there is no refresh to wait for, whatever the renderer claims.
    SDL_RendererInfo info;
    vsync_ = !offscreen && renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 &&
             (info.flags & SDL_RENDERER_PRESENTVSYNC);
}

std::string SdlApp::rendererName() const {
    SDL_RendererInfo info;
    if (!renderer_ || SDL_GetRendererInfo(renderer_, &info) != 0 || !info.name)
        return {};
    return info.name;
}

Point SdlApp::toLayout(int x, int y) const {
    int w = Stage::kWidth, h = Stage::kHeight;
    SDL_GetWindowSize(window_, &w, &h);
    return {x * static_cast<double>(Stage::kWidth) / std::max(1, w),
            y * static_cast<double>(Stage::kHeight) / std::max(1, h)};
}

void SdlApp::handle(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT:
        exit_ = true;
        break;
    case SDL_MOUSEBUTTONDOWN:
        // Touch arrives as synthesized mouse events too, so taps work the same.
        if (e.button.button == SDL_BUTTON_LEFT)
            stage_.mouseDown(toLayout(e.button.x, e.button.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT)
            stage_.mouseUp(toLayout(e.button.x, e.button.y));
        break;
    case SDL_KEYDOWN:
        switch (e.key.keysym.scancode) {
        case SDL_SCANCODE_AC_BACK:
        case SDL_SCANCODE_ESCAPE:
            if (stage_.keyDown(Key::Back))
                exit_ = true;
            break;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            stage_.keyDown(Key::Enter);
            break;
        case SDL_SCANCODE_BACKSPACE:
            stage_.keyDown(Key::Backspace);
            break;
        default:
            break;
        }
        break;
    case SDL_TEXTINPUT:
        stage_.textInput(e.text.text);
        break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        if (drawer_) {
            drawer_->clearCaches();
            drawer_->invalidate();
        }
        break;
    case SDL_WINDOWEVENT:
        // The window's picture was lost or changed size: draw it again even though the stage is still.
        if (drawer_ &&
            (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_RESIZED ||
             e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
             e.window.event == SDL_WINDOWEVENT_RESTORED))
            drawer_->invalidate();
        break;
    default:
        break;
    }
}

bool SdlApp::step() {
    const auto t0 = std::chrono::steady_clock::now();
    if (hasWaited_) {
        hasWaited_ = false;
        handle(*waited_);
    }
    SDL_Event e;
    while (SDL_PollEvent(&e))
        handle(e);
    if (exit_)
        return false;
    // The on-screen keyboard (and typed text) follows the input focus.
    bool typing = stage_.focus() != nullptr;
    if (typing != (SDL_IsTextInputActive() == SDL_TRUE)) {
        if (typing)
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    }
    if (loop_.mode() == EventLoop::TimeMode::Virtual)
        loop_.advance(EventLoop::kFrameMs);
    else
        loop_.runUntil(loop_.wallClockMs());
    if (exit_)
        return false;
    if (drawer_) {
        const auto t1 = std::chrono::steady_clock::now();
        // A still picture is neither drawn nor presented again.
        if (!drawer_->renderIfChanged(stage_))
            return !exit_;
        if (syncFrames_) {
            // Reading a pixel waits until the renderer (or the GPU behind it) has finished the frame.
            Uint32 pixel = 0;
            SDL_Rect one{0, 0, 1, 1};
            SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
        }
        const auto t2 = std::chrono::steady_clock::now();
        SDL_RenderPresent(renderer_);
        const auto t3 = std::chrono::steady_clock::now();
        stats_.add(msBetween(t0, t1), msBetween(t1, t2), msBetween(t2, t3), !vsync_);
    }
    return !exit_;
}

int SdlApp::run() {
    if (!ok())
        return 1;
    runWhile([] { return true; });
    return 0;
}

bool SdlApp::runWhile(const std::function<bool()>& more) {
    auto frameStart = std::chrono::steady_clock::now();
    while (more()) {
        if (!step())
            return false;
        if (sleepWhileIdle()) {
            frameStart = std::chrono::steady_clock::now();
            continue;
        }
        // Present waits for the refresh where vsync works; otherwise (or where the driver only claims
        // it) sleep out the rest of the frame's slot, so the pace holds near 60 Hz and no frames pile
        // up in a driver that draws asynchronously.
        auto now = std::chrono::steady_clock::now();
        double left = EventLoop::kFrameMs - msBetween(frameStart, now);
        if (left >= 1.0 && loop_.mode() == EventLoop::TimeMode::Real) {
            SDL_Delay(static_cast<Uint32>(left));
            now = std::chrono::steady_clock::now();
        }
        frameStart = now;
    }
    return true;
}

bool SdlApp::sleepWhileIdle() {
    if (loop_.mode() != EventLoop::TimeMode::Real || hasWaited_ || !waited_)
        return false;
    double wake = loop_.nextBusyDeadline();
    if (drawer_)
        wake = std::min(wake, drawer_->nextOwnChangeAt(stage_));
    const double now = loop_.wallClockMs();
    // Anything due within a frame is left to the frame pacing.
    if (!(wake - now >= EventLoop::kFrameMs))
        return false;
    const double ms = std::min(wake - now, kMaxSleepMs);
    hasWaited_ = SDL_WaitEventTimeout(waited_.get(), static_cast<int>(std::ceil(ms))) == 1;
    // The loop catches up to the moment it woke, but not past the due time it slept for: the ticks
    // and timers it missed run in the order they would have run awake (the event that ended the sleep
    // is handled by the next step, after them).
    loop_.runUntil(std::min(loop_.wallClockMs(), wake));
    return true;
}

} // namespace platform::sdl
