#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Small UTF-8 helpers for text input and layout. Malformed bytes decode as U+FFFD one byte at a time,
// so no input can run past the end.
class Utf8 {
  public:
    // Decodes the code point at pos and moves pos past it; pos must be < s.size().
    static char32_t next(std::string_view s, std::size_t& pos);
    static void append(std::string& out, char32_t c);
    static std::size_t count(std::string_view s);
    // Drops the last code point; nothing for an empty string.
    static void popBack(std::string& s);
};

} // namespace platform
