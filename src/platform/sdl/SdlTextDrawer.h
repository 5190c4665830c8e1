#pragma once

#include "platform/Matrix.h"
#include "platform/ObjectRef.h"
#include "platform/Rect.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {
class TextField;
}

namespace platform::sdl {

class SdlFontCache;

// Draws text fields and the speech bubbles of clip remarks for SdlRenderer. Each text is rasterised by
// SdlTextPainter once and kept as a texture until its field changes (a bubble: kept by its remark and
// side), so a steady picture paints no text. The renderer owns it and keeps the counts.
class SdlTextDrawer {
  public:
    // A remark found while drawing the tree, shown once the tree is drawn.
    struct Bubble {
        std::string text;
        Rect bounds; // the clip's box in output pixels
    };
    // Textures held, and their pixel bytes.
    struct Held {
        std::size_t texts = 0, textBytes = 0;
        std::size_t bubbles = 0, bubbleBytes = 0;
    };

    SdlTextDrawer(SDL_Renderer* renderer, SdlFontCache& fonts, std::uint64_t& texturesMade,
                  std::uint64_t& textsPainted);
    ~SdlTextDrawer();
    SdlTextDrawer(const SdlTextDrawer&) = delete;
    SdlTextDrawer& operator=(const SdlTextDrawer&) = delete;

    // The field's background, border and text through world at alpha, and its caret when caret is set.
    void drawField(const TextField& field, const Matrix& world, double alpha, bool caret);
    // The bubbles over everything drawn, each beside its clip; base maps layout to output pixels.
    void drawBubbles(const std::vector<Bubble>& found, const Matrix& base);
    // Drops the textures of fields that are gone.
    void sweep();
    // Drops every texture.
    void clear();
    Held held() const;

  private:
    struct TextEntry {
        ObjectRef<const TextField> owner;
        std::uint64_t version = 0;
        double scale = 1.0; // texture pixels per layout pixel
        SDL_Texture* tex = nullptr;
        int w = 0, h = 0;
    };

    TextEntry* textTexture(const TextField& field, double scale);
    SDL_Texture* bubbleTexture(const std::string& text, bool tailLeft, int& w, int& h);

    SDL_Renderer* renderer_;
    SdlFontCache& fonts_;
    std::uint64_t& texturesMade_;
    std::uint64_t& textsPainted_;
    std::map<const TextField*, TextEntry> texts_;
    std::map<std::pair<std::string, bool>, TextEntry> bubbles_;
};

} // namespace platform::sdl
