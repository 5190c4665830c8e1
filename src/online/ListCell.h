#pragma once

#include "platform/ListControl.h"

namespace online {

// Styles the lobby room's names list: avatar icons from "iconSource", 50-pixel rows in the main font
// (20, bold, white, left), and skins that show the pointer, the press and the selection.
class ListCell {
  public:
    explicit ListCell(platform::ListControl& list);
    // What both lobby lists share; only the skins differ.
    static platform::ListControl::CellStyle lobbyStyle();
};

} // namespace online
