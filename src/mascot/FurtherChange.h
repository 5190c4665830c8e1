#pragma once

#include <vector>

namespace mascot {

// One extra part change of a remark, made after its animation's start steps: the part restarts on one
// of the frames. A random whisker change draws its single frame (2 to 83) when the remark runs.
struct FurtherChange {
    int part = 0;
    std::vector<int> frames;
    bool randomWhiskers = false;
};

} // namespace mascot
