/*
 * Opens fonts on demand and keeps one handle per rounded size and style until the destructor
 * closes them. Both measuring methods go through font() and fall back to estimates from the
 * style's size when it gives nullptr.
 */
#include "platform/sdl/SdlFontCache.h"

#include <SDL_ttf.h>

#include <cmath>
#include <filesystem>

namespace platform::sdl {

namespace {

// The repository's own copy of the font, found from this file's place in the source tree.
std::string sourceTreeFont(bool bold) {
    // Four steps up from src/platform/sdl/SdlFontCache.cpp: sdl, platform, src, then the root.
    std::filesystem::path here(__FILE__);
    std::filesystem::path root = here.parent_path().parent_path().parent_path().parent_path();
    return (root / "assets" / "fonts" / (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf")).string();
}

} // namespace

SdlFontCache::SdlFontCache(std::string regularPath, std::string boldPath)
    : regular_(std::move(regularPath)), bold_(std::move(boldPath)) {}

SdlFontCache::~SdlFontCache() {
    for (auto& [key, f] : fonts_)
        if (f)
            TTF_CloseFont(f);
}

std::string SdlFontCache::pathFor(bool bold) const {
    const std::string& wanted = bold ? bold_ : regular_;
    std::error_code ec;
    if (std::filesystem::exists(wanted, ec))
        return wanted;
    return sourceTreeFont(bold);
}

TTF_Font* SdlFontCache::font(const TextStyle& style) {
    // Sizes 11.6 and 12.4 both become 12 and share a handle; the floor of 1 keeps the size
    // positive.
    int size = std::max(1, static_cast<int>(std::lround(style.size)));
    auto key = std::make_tuple(size, style.bold, style.italic, style.underline);
    auto it = fonts_.find(key);
    if (it != fonts_.end())
        return it->second;
    TTF_Font* f = TTF_OpenFont(pathFor(style.bold).c_str(), size);
    if (f) {
        int s = (style.italic ? TTF_STYLE_ITALIC : 0) | (style.underline ? TTF_STYLE_UNDERLINE : 0);
        TTF_SetFontStyle(f, s);
    }
    // A failed open is stored as well, so it is not repeated on each call.
    fonts_.emplace(key, f);
    return f;
}

double SdlFontCache::width(std::string_view utf8, const TextStyle& style) {
    TTF_Font* f = font(style);
    // Without a font, 10 bytes at size 20 count as 10 * 20 * 0.55 = 110 wide.
    if (!f || utf8.empty())
        return f ? 0.0 : static_cast<double>(utf8.size()) * style.size * 0.55;
    // A string_view need not end in a zero byte, which SDL_ttf needs.
    std::string s(utf8);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0)
        return 0.0;
    return w;
}

double SdlFontCache::lineHeight(const TextStyle& style) {
    TTF_Font* f = font(style);
    return f ? TTF_FontLineSkip(f) : style.size * 1.2;
}

} // namespace platform::sdl
