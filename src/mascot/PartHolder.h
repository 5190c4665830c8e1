#pragma once

#include "platform/Clip.h"
#include "platform/Container.h"

namespace mascot {

// The holder of one figure part: an empty container at the figure's origin that receives the part's clip
// once it has loaded. `Swf` stays null for a part whose clip failed or timed out.
class PartHolder : public platform::Container {
  public:
    platform::Clip* Swf = nullptr;
};

} // namespace mascot
