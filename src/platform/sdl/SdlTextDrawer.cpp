/*
 * Paints text fields and remark bubbles by turning each text into a texture once and copying that
 * texture to the renderer on later frames. Fields go through drawField, which finds or repaints
 * the cached texture and lays a caret over it. Bubbles go through drawBubbles, which places each
 * one from its clip's bounds. The two caches age differently: field textures go when sweep finds
 * their owner gone, bubble textures when their cache grows too large.
 */
#include "platform/sdl/SdlTextDrawer.h"

#include "platform/Stage.h"
#include "platform/TextField.h"
#include "platform/sdl/SdlDrawing.h"
#include "platform/sdl/SdlFontCache.h"
#include "platform/sdl/SdlTextPainter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace platform::sdl {

// The font cache and both counters are held by reference, so they must outlive this object.
SdlTextDrawer::SdlTextDrawer(SDL_Renderer* renderer, SdlFontCache& fonts, std::uint64_t& texturesMade,
                             std::uint64_t& textsPainted)
    : renderer_(renderer), fonts_(fonts), texturesMade_(texturesMade), textsPainted_(textsPainted) {}

// Destroy this before the renderer, since SDL frees a renderer's textures along with it.
SdlTextDrawer::~SdlTextDrawer() {
    clear();
}

void SdlTextDrawer::clear() {
    destroyAll(texts_);
    destroyAll(bubbles_);
}

void SdlTextDrawer::sweep() {
    // Bubble entries have no owner to expire, so bubbleTexture limits them by count instead.
    dropExpired(texts_, [](const TextEntry& e) { return e.owner.expired(); });
}

SdlTextDrawer::Held SdlTextDrawer::held() const {
    Held h;
    addHeld(texts_, h.texts, h.textBytes);
    addHeld(bubbles_, h.bubbles, h.bubbleBytes);
    return h;
}

void SdlTextDrawer::drawField(const TextField& field, const Matrix& world, double alpha, bool caret) {
    Rect box{0, 0, field.boxWidth(), field.boxHeight()};
    if (field.background())
        fillQuad(renderer_, box, world, field.backgroundColor(), alpha);
    if (field.border()) {
        std::uint32_t c = field.borderColor();
        fillQuad(renderer_, {0, 0, box.w, 1}, world, c, alpha);
        fillQuad(renderer_, {0, box.h - 1, box.w, 1}, world, c, alpha);
        fillQuad(renderer_, {0, 0, 1, box.h}, world, c, alpha);
        fillQuad(renderer_, {box.w - 1, 0, 1, box.h}, world, c, alpha);
    }
    // Text is drawn at the size it appears on the output, so a stretched window keeps it sharp.
    double scale = std::max(std::hypot(world.a, world.b), std::hypot(world.c, world.d));
    // Rounds to quarter steps so that a small change of size doesn't repaint the text: 1.37
    // becomes 1.25, and 0.6 is raised to 1.
    scale = std::clamp(std::round(scale * 4.0) / 4.0, 1.0, 4.0);
    if (TextEntry* e = textTexture(field, scale))
        drawTexture(renderer_, e->tex, nullptr, {0, 0, e->w / e->scale, e->h / e->scale}, world, alpha);
    if (caret) {
        // The caret sits after the last character of the last line.
        auto& f = const_cast<TextField&>(field);
        const auto& lines = f.lines(fonts_);
        // scrollV counts from 1, so the clamped value less one is the index of the top visible
        // line.
        int first = std::clamp(f.scrollV(), 1, f.maxScrollV(fonts_)) - 1;
        double y = TextField::kGutter;
        for (int i = first; i + 1 < static_cast<int>(lines.size()); ++i)
            y += lines[static_cast<std::size_t>(i)].height;
        const TextLine& last = lines.back();
        double inner = field.boxWidth() - 2 * TextField::kGutter;
        double x = TextField::kGutter + last.width;
        if (last.align == TextAlign::Center)
            x += std::max(0.0, (inner - last.width) / 2);
        else if (last.align == TextAlign::Right)
            x += std::max(0.0, inner - last.width);
        // No caret is drawn when the last line ends more than one pixel below the box; a line too
        // wide keeps its caret at the right edge.
        if (y + last.height <= box.h + 1)
            fillQuad(renderer_, {std::min(x, box.w - 2), y, 1.5, last.height}, world,
                     field.defaultStyle().color, alpha);
    }
}

void SdlTextDrawer::drawBubbles(const std::vector<Bubble>& found, const Matrix& base) {
    if (found.empty())
        return;
    int ow = Stage::kWidth, oh = Stage::kHeight;
    if (SDL_GetRenderTarget(renderer_))
        SDL_QueryTexture(SDL_GetRenderTarget(renderer_), nullptr, nullptr, &ow, &oh);
    else
        SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    double sx = std::hypot(base.a, base.b), sy = std::hypot(base.c, base.d);
    for (const Bubble& b : found) {
        // Beside the clip, on the side with more room, the tail pointing back at it.
        bool tailLeft = b.bounds.x + b.bounds.w / 2 < ow / 2.0;
        int w = 0, h = 0;
        SDL_Texture* tex = bubbleTexture(b.text, tailLeft, w, h);
        if (!tex)
            continue;
        double dw = w * sx, dh = h * sy;
        // With an 800 wide output, a clip at x 100 and 200 wide has its centre at 200, so its
        // bubble starts at 230.
        double x = tailLeft ? b.bounds.x + b.bounds.w * 0.65 : b.bounds.x + b.bounds.w * 0.35 - dw;
        double y = b.bounds.y + b.bounds.h * 0.3 - dh;
        // The inner max keeps the upper limit from going negative, so an oversized bubble starts
        // at 0.
        x = std::clamp(x, 0.0, std::max(0.0, ow - dw));
        y = std::clamp(y, 0.0, std::max(0.0, oh - dh));
        SDL_FRect dst{static_cast<float>(x), static_cast<float>(y), static_cast<float>(dw),
                      static_cast<float>(dh)};
        SDL_SetTextureAlphaMod(tex, 255);
        SDL_RenderCopyF(renderer_, tex, nullptr, &dst);
    }
}

SdlTextDrawer::TextEntry* SdlTextDrawer::textTexture(const TextField& field, double scale) {
    if (!renderer_)
        return nullptr;
    TextEntry& e = texts_[&field];
    // The map is keyed by address, which a new field may reuse after an old one is destroyed; the
    // owner check stops it inheriting the old text.
    bool sameOwner = e.owner.get() == &field;
    // A failed paint is remembered too: null comes back without another try until the version or
    // scale changes.
    if (sameOwner && e.version == field.version() && e.scale == scale)
        return e.tex ? &e : nullptr;
    if (e.tex)
        SDL_DestroyTexture(e.tex);
    e = TextEntry{};
    e.owner = field;
    e.version = field.version();
    e.scale = scale;
    ++textsPainted_;
    SDL_Surface* s = SdlTextPainter::paintField(const_cast<TextField&>(field), fonts_, scale);
    if (s) {
        e.w = s->w;
        e.h = s->h;
    }
    e.tex = textureFromSurface(renderer_, s, texturesMade_);
    return e.tex ? &e : nullptr;
}

SDL_Texture* SdlTextDrawer::bubbleTexture(const std::string& text, bool tailLeft, int& w, int& h) {
    // Clearing comes before the lookup because it would invalidate the entry reference. A returned
    // texture may therefore be gone after the next call.
    if (bubbles_.size() > 64)
        destroyAll(bubbles_);
    TextEntry& e = bubbles_[{text, tailLeft}];
    // Unlike a field, a bubble that failed to paint is tried again on each call.
    if (!e.tex) {
        ++textsPainted_;
        SDL_Surface* s = SdlTextPainter::paintBubble(text, tailLeft, fonts_);
        if (s) {
            e.w = s->w;
            e.h = s->h;
        }
        e.tex = textureFromSurface(renderer_, s, texturesMade_);
    }
    w = e.w;
    h = e.h;
    return e.tex;
}

} // namespace platform::sdl
