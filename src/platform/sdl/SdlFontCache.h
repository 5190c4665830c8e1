#pragma once

#include "platform/TextMetrics.h"

#include <map>
#include <string>
#include <tuple>

typedef struct _TTF_Font TTF_Font;

namespace platform::sdl {

// Opens the bundled font at each size and style on first use and measures text with it. Looks in the
// asset folder first, then in the source tree's assets/fonts, so text shows even before the art is built.
class SdlFontCache final : public TextMetrics {
  public:
    SdlFontCache(std::string regularPath, std::string boldPath);
    ~SdlFontCache() override;
    SdlFontCache(const SdlFontCache&) = delete;
    SdlFontCache& operator=(const SdlFontCache&) = delete;

    // nullptr when no font file could be opened.
    TTF_Font* font(const TextStyle& style);
    double width(std::string_view utf8, const TextStyle& style) override;
    double lineHeight(const TextStyle& style) override;

  private:
    std::string pathFor(bool bold) const;

    std::string regular_, bold_;
    std::map<std::tuple<int, bool, bool, bool>, TTF_Font*> fonts_;
};

} // namespace platform::sdl
