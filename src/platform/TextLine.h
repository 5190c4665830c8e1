#pragma once

#include "platform/TextRun.h"

#include <vector>

namespace platform {

// One laid-out line: its runs with their x offsets inside the line, its size and alignment.
struct TextLine {
    struct Span {
        TextRun run;
        double x = 0.0;
        double width = 0.0;
    };
    std::vector<Span> spans;
    double width = 0.0;
    double height = 0.0;
    TextAlign align = TextAlign::Left;
};

} // namespace platform
