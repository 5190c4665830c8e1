#pragma once

#include <string>

struct SDL_Surface;

namespace platform {
class TextField;
}

namespace platform::sdl {

class SdlFontCache;

// Draws text into new RGBA surfaces (the caller frees them): a text field's visible lines, and the
// speech bubble of a clip's remark.
class SdlTextPainter {
  public:
    // The field's text in its box, from its scroll line on, `scale` pixels per layout pixel; nullptr
    // when the box is empty.
    static SDL_Surface* paintField(TextField& field, SdlFontCache& fonts, double scale = 1.0);
    // A rounded white box with a black border and a tail at the bottom (at its left or right end),
    // holding the wrapped text; the tail's tip is the surface's bottom corner on that side.
    static SDL_Surface* paintBubble(const std::string& text, bool tailLeft, SdlFontCache& fonts);
    // A filled rounded box (shapes with rounded corners, bubble bodies).
    static SDL_Surface* paintRoundedBox(int w, int h, double radius, unsigned fillArgb, unsigned borderArgb,
                                        double border);
};

} // namespace platform::sdl
