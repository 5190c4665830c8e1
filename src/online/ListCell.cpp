/*
 * Builds the look of the lobby lists: lobbyStyle sets icon, height and text but no skins, and the
 * constructor adds one skin per cell state before handing the style to the list.
 */
#include "online/ListCell.h"

#include "platform/ListControl.h"

namespace online {

namespace {
using State = platform::ListControl::CellState;

// The state's enum value is its index in the skins array.
void skin(platform::ListControl::CellStyle& s, State state, const char* clip) {
    s.skins[static_cast<std::size_t>(state)] = clip;
}
} // namespace

platform::ListControl::CellStyle ListCell::lobbyStyle() {
    platform::ListControl::CellStyle s;
    s.iconField = "iconSource";
    s.rowHeight = 50;
    s.text.size = 20;
    s.text.bold = true;
    s.text.italic = false;
    s.text.color = 0xFFFFFF;
    s.text.align = platform::TextAlign::Left;
    return s;
}

ListCell::ListCell(platform::ListControl& list) {
    auto s = lobbyStyle();
    skin(s, State::Up, "ListSkin");
    skin(s, State::Over, "OverSkin");
    skin(s, State::Down, "DownSkin");
    skin(s, State::Disabled, "ListSkin");
    // A selected row at rest looks like a pressed one.
    skin(s, State::SelectedUp, "DownSkin");
    skin(s, State::SelectedOver, "OverSkin");
    skin(s, State::SelectedDown, "DownSkin");
    skin(s, State::SelectedDisabled, "ListSkin");
    list.setSkin("TextAreaSkin");
    list.setCellStyle(s);
}

} // namespace online
