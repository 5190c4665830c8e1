#include "platform/sdl/SdlApp.h"
#include "platform/Shape.h"
#include "platform/TextField.h"

#include <SDL.h>
#include <gtest/gtest.h>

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

} // namespace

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
