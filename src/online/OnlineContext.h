#pragma once

#include "table/MainMode.h"

#include <functional>

namespace base {
struct AppContext;
class SceneSteps;
} // namespace base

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
};

} // namespace online
