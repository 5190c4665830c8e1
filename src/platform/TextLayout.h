#pragma once

#include "platform/TextLine.h"
#include "platform/TextMetrics.h"

#include <vector>

namespace platform {

// Breaks styled runs into lines: at "\n", and with word wrap at spaces so no line is wider than the box
// (a word wider than the box is split between characters).
class TextLayout {
  public:
    static std::vector<TextLine> layout(const std::vector<TextRun>& runs, double maxWidth, bool wordWrap,
                                        TextMetrics& metrics);
};

} // namespace platform
