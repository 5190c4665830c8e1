/*
 * Takes ListCell's shared lobby style and fills every cell state with the same area skin.
 */
#include "online/ClearCell.h"

#include "online/ListCell.h"
#include "platform/ListControl.h"

namespace online {

ClearCell::ClearCell(platform::ListControl& list) {
    auto s = ListCell::lobbyStyle();
    s.skins.fill("TextAreaSkin");
    list.setSkin("TextAreaSkin");
    list.setCellStyle(s);
}

} // namespace online
