#pragma once

namespace online {

// The sign-in state: LogOut at start-up, after a logout and after the quit flow; Logged once the player's
// record is loaded.
enum class OwnStatus {
    LogOut,
    Logged,
};

} // namespace online
