#pragma once

#include "platform/TextStyle.h"

#include <string>

namespace platform {

// A stretch of UTF-8 text in one style; "\n" inside a run is a line break.
struct TextRun {
    std::string text;
    TextStyle style;

    bool operator==(const TextRun&) const = default;
};

} // namespace platform
