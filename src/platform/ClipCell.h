#pragma once

namespace platform {

// One animation cell of a clip frame: a rectangle of one atlas page placed at (dx, dy) from the clip
// origin.
struct ClipCell {
    int page = 0;
    int x = 0, y = 0, w = 0, h = 0;
    double dx = 0.0, dy = 0.0;
};

} // namespace platform
