#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>

namespace artgen {

inline constexpr std::uint32_t kCaptionWhite = 0xffffff;

class FontSet;

// A captioned button clip: frame 1 shows the English caption, frame 2 the Serbian one, on a w x h button
// whose top-left corner is the clip's origin. Styles: "green", "blue", "red", "gold", "grey" (buttons) and
// "caption" (the text alone, centred), "label" (the text alone, from the left edge) and "cover" (a
// whole-screen cover with the text in its middle). The letters are `fill` (0xRRGGBB), white unless told.
void makeCaptionButton(const std::string& assetDir, const std::string& name, const std::string& englishText,
                       const std::string& serbianText, int w, int h, const std::string& style,
                       std::uint32_t fill = kCaptionWhite);

// Draws one button face (body and caption) into a context whose origin is the button's top-left corner;
// lit draws it brighter, as the attention frames of animated buttons show it.
void drawCaptionButton(cairo_t* cr, const FontSet& fonts, const std::string& text, int w, int h,
                       const std::string& style, bool lit = false, std::uint32_t fill = kCaptionWhite);

} // namespace artgen
