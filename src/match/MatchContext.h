#pragma once

#include "table/MainMode.h"

#include <functional>
#include <string>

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

    // The player's record as the match result reads and changes it, and the service's booking of a match
    // against a computer opponent. Unset hooks are skipped.
    struct Record {
        std::function<std::string()> UserId;
        std::function<int()> Rating;
        std::function<void(int)> setRating;
        std::function<void()> addWon;
        std::function<void()> addLost;
        // The lobby message "Rating" with the record's rating, while the lobby connection is connected.
        std::function<void()> SendRating;
        // Books a computer match (opponent 0-9, outcome 1 won, -1 lost, 0 draw) on the service; booked
        // gets the new rating and the change, refused runs when the service books nothing.
        std::function<void(int opponent, int outcome, std::function<void(int rating, int change)> booked,
                           std::function<void()> refused)>
            ReportComputerMatch;
    } record;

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
