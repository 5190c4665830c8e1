#pragma once

#include "table/MainMode.h"

#include <functional>

namespace base {
struct AppContext;
class SceneSteps;
struct Sounds;
} // namespace base
namespace platform {
class Clip;
}

namespace online {

struct AccountState;
class ServiceAccess;
struct OnlineState;

// What the online screens and timers see of the app: their own state, what every subsystem shares
// (settings, stores, runtime, figures, timers) and the ways out to other screens. GameRoot builds it once
// and owns everything it refers to; a new need of the online part gets a field here, never a way back to
// GameRoot.
struct OnlineContext {
    OnlineState& state;
    base::AppContext& app;
    // The app's main mode; entering the sign-in switches it to online.
    table::MainMode& MainMode;

    // Leaving to another screen.
    struct Exits {
        std::function<void()> MainMenu;
        // The mode choice, where the online part's Back buttons lead.
        std::function<void()> ModeChoice;
        std::function<void()> SignIn;
        std::function<void()> Profile;
        std::function<void()> Lobby;
        std::function<void()> Rooms;
        std::function<void()> Match;
    } exits;

    // The sign-in road's record, counter and generation.
    AccountState& account;
    // The way to the multiplayer service and the player's client.
    ServiceAccess& service;
    // The mascot's timed scenes.
    base::SceneSteps& scenes;
    // This app's page in the app store, opened by the app-version gate.
    std::string storePage;

    // The chat's message sounds.
    base::Sounds& sounds;
    // Which online computer opponent the match is against; -1 a person.
    int& ZumbelOnlineId;

    // The online match as the lobby room sees it: whether one runs (and ending that), whether its screen
    // shows, undoing a hand-over that has begun, closing the match connection and the hand-over itself.
    struct MatchLink {
        std::function<bool()> running;
        std::function<void()> settle;
        std::function<bool()> screenShown;
        std::function<void()> teardown;
        std::function<void()> closeConnection;
        // The hand-over to the match screen, and the match places it plays from.
        std::function<void()> GoToMultiPageNow;
        std::function<void(int)> setOwnMatchPlace;
        std::function<void(int)> setOpponentMatchPlace;
    } match;

    // The mascot toggles: a clip joins them, and the frame every toggle shows now.
    struct MascotToggle {
        std::function<void(platform::Clip&)> add;
        std::function<int()> frame;
        std::function<void()> ZumbelShowing;
    } toggle;
};

} // namespace online
