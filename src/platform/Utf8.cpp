/*
 * Converts between UTF-8 bytes and code points; counting goes through the decoder, so each
 * malformed byte it skips adds one to the count.
 */
#include "platform/Utf8.h"

namespace platform {

char32_t Utf8::next(std::string_view s, std::size_t& pos) {
    auto b = static_cast<unsigned char>(s[pos]);
    int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    // A stray continuation byte or a sequence cut off by the end of the string uses up one byte,
    // so decoding can resume at the next.
    if (len == 0 || pos + static_cast<std::size_t>(len) > s.size()) {
        ++pos;
        return 0xFFFD;
    }
    char32_t c = len == 1 ? b : len == 2 ? (b & 0x1Fu) : len == 3 ? (b & 0x0Fu) : (b & 0x07u);
    for (int i = 1; i < len; ++i) {
        auto cb = static_cast<unsigned char>(s[pos + static_cast<std::size_t>(i)]);
        if ((cb >> 6) != 0x2) {
            ++pos;
            return 0xFFFD;
        }
        // Each continuation byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
        c = (c << 6) | (cb & 0x3Fu);
    }
    pos += static_cast<std::size_t>(len);
    return c;
}

void Utf8::append(std::string& out, char32_t c) {
    // Surrogates and values above the Unicode range have no valid encoding, so the replacement
    // character is written.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        c = 0xFFFD;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::size_t Utf8::count(std::string_view s) {
    std::size_t n = 0;
    for (std::size_t pos = 0; pos < s.size(); ++n)
        next(s, pos);
    return n;
}

void Utf8::popBack(std::string& s) {
    if (s.empty())
        return;
    std::size_t i = s.size() - 1;
    // Steps back over continuation bytes to the lead byte, looking at four bytes at most.
    while (i > 0 && (static_cast<unsigned char>(s[i]) >> 6) == 0x2 && s.size() - i < 4)
        --i;
    s.erase(i);
}

} // namespace platform
