#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string_view>

namespace platform {

// Folds values into a running hash (for the appearance hashes of display objects).
inline void hashMix(std::size_t& h, std::size_t v) {
    h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
}
inline void hashMix(std::size_t& h, double v) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    hashMix(h, static_cast<std::size_t>(bits));
}
inline void hashMix(std::size_t& h, std::string_view s) {
    hashMix(h, std::hash<std::string_view>{}(s));
}

} // namespace platform
