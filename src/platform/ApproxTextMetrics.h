#pragma once

#include "platform/TextMetrics.h"

namespace platform {

// A font-free estimate: every code point is 0.55 of the size wide (0.6 bold), lines 1.2 of the size.
class ApproxTextMetrics final : public TextMetrics {
  public:
    double width(std::string_view utf8, const TextStyle& style) override;
    double lineHeight(const TextStyle& style) override { return style.size * 1.2; }
};

} // namespace platform
