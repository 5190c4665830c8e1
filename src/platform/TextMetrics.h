#pragma once

#include "platform/TextStyle.h"

#include <string_view>

namespace platform {

// Measures text for layout. The SDL renderer measures with the real font; without a renderer an
// approximation is used so logic tests can lay text out too.
class TextMetrics {
  public:
    virtual ~TextMetrics() = default;
    virtual double width(std::string_view utf8, const TextStyle& style) = 0;
    virtual double lineHeight(const TextStyle& style) = 0;
};

} // namespace platform
