/*
 * Answers two questions about the graphics set-up without touching OpenGL: whether a given
 * renderer string names a CPU rasteriser, and whether the device folder holds a GPU node. Both are
 * plain text matches, on part of the string and on file name prefixes, and keep no state.
 */
#include "platform/sdl/SoftwareRasteriser.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace platform::sdl {

namespace {

bool containsIgnoringCase(std::string_view text, std::string_view word) {
    // std::tolower is undefined for negative values, so the char goes through unsigned char first.
    const auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    return std::search(text.begin(), text.end(), word.begin(), word.end(),
                       [&](char a, char b) { return lower(a) == lower(b); }) != text.end();
}

} // namespace

bool isSoftwareRasteriser(std::string_view glRenderer) {
    // Lower case; matched anywhere in the string, whatever its case.
    static constexpr std::array<std::string_view, 5> kNames{"llvmpipe", "softpipe", "software rasterizer",
                                                            "swiftshader", "swrast"};
    return std::any_of(kNames.begin(), kNames.end(),
                       [&](std::string_view name) { return containsIgnoringCase(glRenderer, name); });
}

bool hasGpuDevice(const std::string& deviceDir) {
    namespace fs = std::filesystem;
    // With an error code the iterators do not throw: a missing or unreadable folder just ends its
    // loop.
    std::error_code ec;
    const auto startsWith = [](const fs::path& p, std::string_view prefix) {
        return p.filename().string().rfind(prefix, 0) == 0;
    };
    // Names match by prefix, so card0 and renderD128 both count. Without a hit here, the device
    // folder itself is searched for nvidia nodes.
    for (fs::directory_iterator it(fs::path(deviceDir) / "dri", ec), end; !ec && it != end; it.increment(ec))
        if (startsWith(it->path(), "card") || startsWith(it->path(), "renderD"))
            return true;
    ec.clear();
    for (fs::directory_iterator it(deviceDir, ec), end; !ec && it != end; it.increment(ec))
        if (startsWith(it->path(), "nvidia"))
            return true;
    return false;
}

} // namespace platform::sdl
