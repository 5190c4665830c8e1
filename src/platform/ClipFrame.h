#pragma once

#include "platform/ClipCell.h"

#include <string>
#include <vector>

namespace platform {

// One numbered frame of a clip: its own cell animation, an optional sound and an optional remark.
struct ClipFrame {
    std::vector<ClipCell> cells;
    bool loop = false;
    std::string sound;
    std::string bubble;
};

} // namespace platform
