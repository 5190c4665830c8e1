#pragma once

#include "platform/Clip.h"
#include "table/rules/CardMode.h"

namespace table {

// One of the 52 card objects made at start-up and reused by every table and the online match. The clip
// shows the card art; Mask is its highlight child drawn over the face.
class Card : public platform::Clip {
  public:
    Card(std::shared_ptr<const platform::ClipData> art, std::unique_ptr<platform::Clip> mask)
        : platform::Clip(std::move(art)), Mask(&addChild(std::move(mask))) {
        Mask->gotoAndStop(1);
    }

    int Id = 0;
    int Value = 0;
    rules::CardMode Mode = rules::CardMode::InStock;
    int DropId = -1;
    platform::Clip* Mask;
};

} // namespace table
