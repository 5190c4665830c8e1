/*
 * Multiplies code points, size and a width factor: three bold characters at size 24 give 43.2.
 */
#include "platform/ApproxTextMetrics.h"

#include "platform/Utf8.h"

namespace platform {

double ApproxTextMetrics::width(std::string_view utf8, const TextStyle& style) {
    return static_cast<double>(Utf8::count(utf8)) * style.size * (style.bold ? 0.6 : 0.55);
}

} // namespace platform
