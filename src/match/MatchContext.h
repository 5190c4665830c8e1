#pragma once

#include "table/MainMode.h"

#include <functional>

namespace base {
struct AppContext;
}
namespace platform {
class Clip;
}
namespace online {
struct AccountState;
struct OnlineState;
class RoomsScreen;
} // namespace online
namespace table {
struct TableContext;
}

namespace match {

class MatchScreen;
struct MatchState;

// What the online match screen and its move clock see of the app: the match's own state, the online
// state it plays from, what every subsystem shares and the ways out to other screens. GameRoot builds it
// once and owns everything it refers to.
struct MatchContext {
    MatchState& state;
    online::OnlineState& online;
    base::AppContext& app;
    // The app's main mode.
    table::MainMode& MainMode;

    // Leaving to another screen.
    struct Exits {
        std::function<void()> MainMenu;
        std::function<void()> Rooms;
    } exits;

    // The tables' start overlay, which rests in the match screen while no table shows it; null before the
    // tables are made.
    std::function<platform::Clip*()> startOverlay;

    // The card objects, the table's lists and layout, and the chosen match (strength, deck style).
    table::TableContext& table;

    // What the match borrows of the lobby-room screen: its wait sign and its count-down picture, and the
    // screen itself (its controls hidden under the match, the panel's pictures, the way back to it).
    struct LobbyRoom {
        std::function<platform::Clip*()> WaitRequest;
        std::function<platform::Clip*()> Go321;
        std::function<online::RoomsScreen*()> screen;
    } lobbyRoom;

    // The player's record (the own user id).
    online::AccountState& account;
    // The match screen, for the move clock's tick; null before it is made.
    std::function<MatchScreen*()> screen;
};

} // namespace match
