#include "platform/sdl/SdlApp.h"

#include <SDL.h>

#include <chrono>

namespace platform::sdl {

SdlApp::SdlApp(const std::string& title, int width, int height)
    : context_(SDL_INIT_VIDEO | SDL_INIT_EVENTS),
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
    renderer_ = SDL_CreateRenderer(
        window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer_)
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_)
        return;
    drawer_ = std::make_unique<SdlRenderer>(renderer_, assets_);
    stage_.setRenderer(drawer_.get());
    SDL_StopTextInput(); // typing is on only while an input field has the focus
}

SdlApp::~SdlApp() {
    stage_.setRenderer(nullptr);
    stage_.setAudio(nullptr);
    stage_.removeChildren();
    drawer_.reset();
    if (renderer_)
        SDL_DestroyRenderer(renderer_);
    if (window_)
        SDL_DestroyWindow(window_);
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
        if (drawer_)
            drawer_->clearCaches();
        break;
    default:
        break;
    }
}

bool SdlApp::step() {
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
    loop_.runUntil(loop_.wallClockMs());
    if (exit_)
        return false;
    if (drawer_) {
        drawer_->render(stage_);
        SDL_RenderPresent(renderer_);
    }
    return !exit_;
}

int SdlApp::run() {
    if (!ok())
        return 1;
    while (step()) {
        // Present waits for vsync where available; otherwise hold the pace near 60 Hz.
        SDL_RendererInfo info;
        if (SDL_GetRendererInfo(renderer_, &info) == 0 && !(info.flags & SDL_RENDERER_PRESENTVSYNC))
            SDL_Delay(static_cast<Uint32>(EventLoop::kFrameMs));
    }
    return 0;
}

} // namespace platform::sdl
