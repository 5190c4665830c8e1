#pragma once

#include <cstdint>

namespace platform {

// A blurred halo in one colour around (or, inner, inside) the object's silhouette.
struct GlowFilter {
    std::uint32_t color = 0xFF0000; // 0xRRGGBB
    double alpha = 1.0;
    double blurX = 6.0;
    double blurY = 6.0;
    double strength = 2.0;
    int quality = 1;
    bool inner = false;
};

} // namespace platform
