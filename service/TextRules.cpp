/*
 * Filters text by code point: strip walks the UTF-8 input, has decode measure and assemble each
 * sequence, and copies the original bytes of those that unwanted does not name. Nothing is
 * re-encoded, so kept text stays the same byte for byte.
 */
#include "service/TextRules.h"

#include <cstdint>

namespace service {

namespace {

bool unwanted(std::uint32_t cp) {
    return cp < 0x20 || (cp >= 0x7f && cp <= 0x9f) || cp == 0x061c || cp == 0x200e || cp == 0x200f ||
           (cp >= 0x202a && cp <= 0x202e) || (cp >= 0x2066 && cp <= 0x2069);
}

// The length of the UTF-8 sequence starting at s[i] and its code point; 0 when malformed.
std::size_t decode(const std::string& s, std::size_t i, std::uint32_t& cp) {
    const auto b = static_cast<unsigned char>(s[i]);
    // The high bits of the lead byte give the length: 0xC3 starts with 110, so n is 2; a
    // continuation byte such as 0xA9 fits no pattern and gives 0.
    std::size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xe ? 3 : (b >> 3) == 0x1e ? 4 : 0;
    if (n == 0 || i + n > s.size())
        return 0;
    cp = n == 1 ? b : n == 2 ? (b & 0x1fu) : n == 3 ? (b & 0x0fu) : (b & 0x07u);
    for (std::size_t k = 1; k < n; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if ((c >> 6) != 0x2)
            return 0;
        cp = (cp << 6) | (c & 0x3fu);
    }
    return n;
}

} // namespace

std::string TextRules::strip(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        std::uint32_t cp = 0;
        const std::size_t n = decode(text, i, cp);
        if (n == 0) {
            // Skips a single byte, so a valid sequence right after a broken one is still found: of
            // 0xE2 0x41 only the "A" stays.
            ++i;
            continue;
        }
        if (!unwanted(cp))
            out.append(text, i, n);
        i += n;
    }
    return out;
}

} // namespace service
