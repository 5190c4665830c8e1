#pragma once

#include <cstdint>

namespace platform {

// The object's silhouette, blurred and tinted, drawn behind it at an offset.
struct DropShadowFilter {
    double distance = 4.0;
    double angle = 45.0; // degrees; 45 is down and to the right
    std::uint32_t color = 0x000000;
    double alpha = 1.0;
    double blurX = 4.0;
    double blurY = 4.0;
    double strength = 1.0;
    int quality = 1;
    bool inner = false;
};

} // namespace platform
