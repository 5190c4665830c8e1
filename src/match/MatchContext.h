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
struct OnlineState;
}

namespace match {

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
};

} // namespace match
