#include "platform/sdl/SdlApp.h"
#include "harness/TestClipBuilder.h"
#include "platform/Clip.h"
#include "platform/Shape.h"
#include "platform/TextField.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

using namespace platform;

namespace {

void push(const SDL_Event& e) {
    SDL_Event copy = e;
    SDL_PushEvent(&copy);
}

void pressAt(SDL_Window* w, int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.windowID = SDL_GetWindowID(w);
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    push(e);
    e.type = SDL_MOUSEBUTTONUP;
    push(e);
}

void key(SDL_Scancode code) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = code;
    push(e);
}

// Holds a clip and notes the longest time step a tick gave it.
class StepRecorder : public Container {
  public:
    void advance(double ms) override {
        longest = std::max(longest, ms);
        Container::advance(ms);
    }
    double longest = 0;
};

} // namespace

// A still app sleeps between the times something is due instead of waking every frame; its timers
// still fire on time, work posted from another thread wakes it at once, and a clip a timer starts
// plays from its start as if the app had been awake all along.
TEST(SdlApp, AStillAppSleepsYetKeepsItsTimes) {
    sdl::SdlApp app("test", 800, 480);
    ASSERT_TRUE(app.ok());
    app.stage().emplace<Shape>().fillRect({0, 0, 800, 480}, 0xFF204060);
    auto& holder = app.stage().emplace<StepRecorder>();
    harness::TestClipBuilder b("Player", 40, 40, 10);
    for (std::uint32_t c : {0xFF0000FFu, 0x00FF00FFu, 0x0000FFFFu})
        b.still(c);
    auto& clip = holder.emplace<Clip>(ClipData::parse(b.bytes()));
    double firedAt = -1;
    app.loop().delay(1000, [&] {
        firedAt = app.loop().now();
        clip.gotoAndPlay(1);
    });
    double postedAt = -1, ranAt = -1;
    std::thread poster([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        postedAt = app.loop().wallClockMs();
        app.loop().post([&] { ranAt = app.loop().now(); });
    });
    int steps = 0;
    app.runWhile([&] {
        ++steps;
        return app.loop().now() < 990;
    });
    poster.join();
    EXPECT_LT(steps, 20) << "awake, a second takes 60 steps";
    EXPECT_LE(app.frameStats().frames(), 2u) << "a still picture is drawn once";
    ASSERT_GE(ranAt, 0);
    EXPECT_LT(ranAt - postedAt, 50.0);
    app.runWhile([&] { return app.loop().now() < 1150; });
    EXPECT_GE(firedAt, 1000.0);
    EXPECT_LT(firedAt, 1050.0);
    EXPECT_GT(holder.longest, 0.0) << "the clip ticks once it plays";
    EXPECT_LT(holder.longest, 100.0) << "its first tick counts from the last frame, not the last wake";
    EXPECT_LE(clip.currentFrame(), 2);
}

TEST(SdlApp, StretchedWindowClicksLandInLayoutCoordinatesAndBackExits) {
    sdl::SdlApp app("test", 800, 480);
    ASSERT_TRUE(app.ok());
    SDL_Window* window = app.window();
    ASSERT_NE(window, nullptr);
    SDL_SetWindowSize(window, 1600, 960);

    auto& target = app.stage().emplace<Container>();
    target.emplace<Shape>().fillRect({100, 100, 50, 50}, 0xFFFF0000);
    int taps = 0;
    target.addClick("t", [&] { ++taps; });
    pressAt(window, 250, 250); // layout (125, 125)
    EXPECT_TRUE(app.step());
    EXPECT_EQ(taps, 1);
    pressAt(window, 100, 100); // layout (50, 50): outside
    app.step();
    EXPECT_EQ(taps, 1);

    // Text goes to the focused field.
    auto& field = app.stage().emplace<TextField>();
    field.setPosition(300, 300);
    field.setSize(200, 40);
    field.setEditable(true);
    pressAt(window, 700, 640);
    app.step();
    ASSERT_EQ(app.stage().focus(), &field);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "ab", sizeof text.text.text);
    push(text);
    key(SDL_SCANCODE_BACKSPACE);
    app.step();
    EXPECT_EQ(field.text(), "a");

    // Back exits unless a handler suppresses it.
    app.stage().addKeyHandler("keep", [](KeyEvent& e) { e.preventDefault(); });
    key(SDL_SCANCODE_ESCAPE);
    EXPECT_TRUE(app.step());
    app.stage().removeKeyHandler("keep");
    key(SDL_SCANCODE_AC_BACK);
    EXPECT_FALSE(app.step());
    EXPECT_TRUE(app.exitRequested());
}
