#pragma once

namespace platform {
class ListControl;
}

namespace online {

// Styles the lobby room's status list like the names list, but with the plain area skin in every
// state, so its rows never light up.
class ClearCell {
  public:
    explicit ClearCell(platform::ListControl& list);
};

} // namespace online
