#pragma once

namespace platform {

// A position in some display object's coordinate space (layout pixels, y downwards).
struct Point {
    double x = 0.0;
    double y = 0.0;
};

} // namespace platform
