#pragma once

#include "platform/TextAlign.h"

#include <cstdint>

namespace platform {

// How a run of text looks. Colours are 0xRRGGBB; size is in layout pixels.
struct TextStyle {
    double size = 12.0;
    std::uint32_t color = 0x000000;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    TextAlign align = TextAlign::Left;

    bool operator==(const TextStyle&) const = default;
};

} // namespace platform
