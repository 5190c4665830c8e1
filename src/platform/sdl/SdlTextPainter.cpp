/*
 * Builds ARGB surfaces pixel by pixel and glyph by glyph and hands them to the caller, who owns
 * them. Each public painter works out a size in pixels, gets a cleared surface from newSurface and
 * fills it, or returns nullptr when SDL supplies none. A field's lines go straight onto the
 * transparent surface through paintLines. A bubble is laid out first to learn its size, then box,
 * tail and text are painted in that order, since each one covers part of what came before.
 */
#include "platform/sdl/SdlTextPainter.h"

#include "platform/TextField.h"
#include "platform/TextLayout.h"
#include "platform/sdl/SdlFontCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace platform::sdl {

namespace {

SDL_Surface* newSurface(int w, int h) {
    // Sides are raised to at least 1, so a zero or negative size still yields a one-pixel surface.
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormat(0, std::max(1, w), std::max(1, h), 32, SDL_PIXELFORMAT_ARGB8888);
    // Alpha 0 everywhere: pixels that no painter touches stay transparent.
    if (s)
        SDL_FillRect(s, nullptr, 0);
    return s;
}

TextStyle scaled(TextStyle s, double scale) {
    s.size *= scale;
    return s;
}

// Draws laid-out lines starting at line `first`, top at y0, inside a box innerW wide starting at x0; all
// in layout units, drawn `scale` times larger (sharp text on a stretched window).
void paintLines(SDL_Surface* dst, const std::vector<TextLine>& lines, std::size_t first, double x0, double y0,
                double innerW, SdlFontCache& fonts, bool overOpaque, double scale = 1.0) {
    // Kept in layout units and scaled only when compared or drawn. The loop ends at the first line
    // whose top is at or below the surface's bottom; a line cut by that edge is still drawn and
    // clipped by the blit.
    double y = y0;
    for (std::size_t i = first; i < lines.size() && y * scale < dst->h; ++i) {
        const TextLine& line = lines[i];
        // Lines wider than the box start at x0, never left of it: with innerW 100, a centred line
        // of 60 starts 20 in, one of 130 starts at 0.
        double ox = x0;
        if (line.align == TextAlign::Center)
            ox += std::max(0.0, (innerW - line.width) / 2.0);
        else if (line.align == TextAlign::Right)
            ox += std::max(0.0, innerW - line.width);
        // The line's tallest ascent fixes a shared baseline: beside a font of ascent 20, one of
        // ascent 12 is drawn 8 pixels lower. The fonts are already scaled, so these are pixels and
        // are not multiplied again.
        int ascent = 0;
        for (const auto& span : line.spans)
            if (TTF_Font* f = fonts.font(scaled(span.run.style, scale)))
                ascent = std::max(ascent, TTF_FontAscent(f));
        for (const auto& span : line.spans) {
            TTF_Font* f = fonts.font(scaled(span.run.style, scale));
            if (!f || span.run.text.empty())
                continue;
            // Read as 0xRRGGBB; the top byte is ignored and the glyphs get full alpha.
            std::uint32_t c = span.run.style.color;
            SDL_Color col{static_cast<Uint8>(c >> 16), static_cast<Uint8>(c >> 8), static_cast<Uint8>(c),
                          255};
            SDL_Surface* glyphs = TTF_RenderUTF8_Blended(f, span.run.text.c_str(), col);
            if (!glyphs)
                continue;
            // On a transparent surface, copying keeps the glyph edges' own alpha without darkening them
            // (spans never overlap); over an opaque box the glyphs blend.
            SDL_SetSurfaceBlendMode(glyphs, overOpaque ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
            SDL_Rect at{static_cast<int>(std::lround((ox + span.x) * scale)),
                        static_cast<int>(std::lround(y * scale + ascent - TTF_FontAscent(f))), glyphs->w,
                        glyphs->h};
            SDL_BlitSurface(glyphs, nullptr, dst, &at);
            SDL_FreeSurface(glyphs);
        }
        y += line.height;
    }
}

// Coverage of a rounded rectangle at pixel centre (px, py), 0..1 with a one-pixel soft edge.
double roundedCoverage(double px, double py, double w, double h, double r) {
    // qx and qy measure how far the point lies beyond the straight part of each side, towards a
    // corner's arc; both are 0 in the middle of the box.
    double qx = std::max(std::abs(px - w / 2.0) - (w / 2.0 - r), 0.0);
    double qy = std::max(std::abs(py - h / 2.0) - (h / 2.0 - r), 0.0);
    double outside = std::sqrt(qx * qx + qy * qy) - r;
    // Needed where qx and qy are both 0: with radius 0, `outside` would be 0 across the whole
    // interior and give half coverage there.
    double inside =
        std::min(std::max(std::abs(px - w / 2.0) - w / 2.0, std::abs(py - h / 2.0) - h / 2.0), 0.0);
    double d = (qx > 0 || qy > 0) ? outside : inside;
    // d is the signed distance to the outline, negative inside. A centre half a pixel inside gives
    // 1, on the outline 0.5, half a pixel outside 0.
    return std::clamp(0.5 - d, 0.0, 1.0);
}

std::uint32_t blendOver(std::uint32_t below, std::uint32_t argb, double cover) {
    // Source-over on straight (not premultiplied) alpha, hence the division by oa below. Opaque
    // white at cover 0.5 on an empty pixel gives 0x80FFFFFF: half transparent, yet still pure
    // white.
    double a = ((argb >> 24) & 0xFF) / 255.0 * cover;
    double ba = ((below >> 24) & 0xFF) / 255.0;
    double oa = a + ba * (1 - a);
    if (oa <= 0)
        return 0;
    auto ch = [&](int shift) {
        double s = (argb >> shift) & 0xFF, b = (below >> shift) & 0xFF;
        return static_cast<std::uint32_t>(std::lround((s * a + b * ba * (1 - a)) / oa));
    };
    return (static_cast<std::uint32_t>(std::lround(oa * 255)) << 24) | (ch(16) << 16) | (ch(8) << 8) | ch(0);
}

void paintBox(SDL_Surface* s, double x0, double y0, double w, double h, double radius, std::uint32_t fill,
              std::uint32_t border, double bw) {
    // A radius above half the shorter side would make opposite corners overlap.
    radius = std::clamp(radius, 0.0, std::min(w, h) / 2.0);
    auto* px = static_cast<std::uint32_t*>(s->pixels);
    // SDL gives the pitch in bytes; the index below counts 4-byte pixels.
    int pitch = s->pitch / 4;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            double cx = x + 0.5 - x0, cy = y + 0.5 - y0;
            double outer = roundedCoverage(cx, cy, w, h, radius);
            if (outer <= 0)
                continue;
            std::uint32_t& p = px[y * pitch + x];
            if (bw > 0) {
                // The border colour fills the whole shape first and the fill then covers the inset
                // part, so the soft inner edge mixes fill with border and not with the background.
                p = blendOver(p, border, outer);
                double inner =
                    roundedCoverage(cx - bw, cy - bw, w - 2 * bw, h - 2 * bw, std::max(0.0, radius - bw));
                if (inner > 0)
                    p = blendOver(p, fill, inner);
            } else {
                p = blendOver(p, fill, outer);
            }
        }
}

} // namespace

SDL_Surface* SdlTextPainter::paintField(TextField& field, SdlFontCache& fonts, double scale) {
    int w = static_cast<int>(std::ceil(field.boxWidth() * scale));
    int h = static_cast<int>(std::ceil(field.boxHeight() * scale));
    if (w <= 0 || h <= 0)
        return nullptr;
    const auto& lines = field.lines(fonts);
    // scrollV counts from 1, the index from 0: scroll 3 starts at lines[2]. The clamp keeps a
    // scroll position past the end from skipping all the text.
    std::size_t first = static_cast<std::size_t>(std::clamp(field.scrollV(), 1, field.maxScrollV(fonts)) - 1);
    SDL_Surface* s = newSurface(w, h);
    if (!s)
        return nullptr;
    // Box width and gutter are passed unscaled; paintLines applies the scale itself.
    paintLines(s, lines, first, TextField::kGutter, TextField::kGutter,
               field.boxWidth() - 2 * TextField::kGutter, fonts, false, scale);
    return s;
}

SDL_Surface* SdlTextPainter::paintRoundedBox(int w, int h, double radius, unsigned fillArgb,
                                             unsigned borderArgb, double border) {
    SDL_Surface* s = newSurface(w, h);
    if (!s)
        return nullptr;
    paintBox(s, 0, 0, w, h, radius, fillArgb, borderArgb, border);
    return s;
}

SDL_Surface* SdlTextPainter::paintBubble(const std::string& text, bool tailLeft, SdlFontCache& fonts) {
    TextStyle style;
    style.size = 16;
    style.color = 0x000000;
    style.align = TextAlign::Center;
    const double pad = 10, tail = 16, maxText = 220;
    auto lines = TextLayout::layout({TextRun{text, style}}, maxText, true, fonts);
    double textW = 0, textH = 0;
    for (const auto& l : lines) {
        textW = std::max(textW, l.width);
        textH += l.height;
    }
    // Short texts still get a box 60 wide. The height has 4 less than full padding, and the text
    // is drawn 2 higher to match, leaving 8 above and below it.
    double boxW = std::max(60.0, textW + 2 * pad), boxH = textH + 2 * pad - 4;
    // The 2 extra pixels leave a one-pixel margin round the box for its soft edge.
    int w = static_cast<int>(std::ceil(boxW)) + 2, h = static_cast<int>(std::ceil(boxH + tail)) + 2;
    SDL_Surface* s = newSurface(w, h);
    if (!s)
        return nullptr;
    paintBox(s, 1, 1, boxW, boxH, 12, 0xFFFFFFFFu, 0xFF000000u, 2);
    // The tail: a white wedge from the box's bottom edge (covering the border there) to a tip below,
    // outlined in black, leaning outwards on its side.
    auto* px = static_cast<std::uint32_t*>(s->pixels);
    int pitch = s->pitch / 4;
    // For boxW 100 a left tail spans 18 to 40 with its tip at 10, a right one 60 to 82 with its
    // tip at 90.
    double baseL = tailLeft ? boxW * 0.18 : boxW * 0.82 - 22, baseR = baseL + 22;
    double tip = tailLeft ? baseL - 8 : baseR + 8;
    // Starts above the box's 2-pixel bottom border, so the white wedge opens it and joins the
    // box's inside.
    double top = boxH - 1.5, bottom = h - 1.0;
    for (int y = static_cast<int>(top); y < h; ++y) {
        double t = (y + 0.5 - top) / (bottom - top);
        if (t < 0 || t > 1)
            continue;
        // t runs from 0 at the base to 1 at the tip, where both sides meet.
        double l = baseL + (tip - baseL) * t, r = baseR + (tip - baseR) * t;
        for (int x = static_cast<int>(std::floor(l - 2)); x <= static_cast<int>(std::ceil(r + 2)); ++x) {
            if (x < 0 || x >= w)
                continue;
            double cx = x + 0.5;
            if (cx < l - 1.2 || cx > r + 1.2)
                continue;
            // A band 1.2 pixels either side of each slanted edge is black, and so is the last 8
            // percent, where the wedge is too narrow for white.
            bool edge = cx < l + 1.2 || cx > r - 1.2 || t > 0.92;
            px[y * pitch + x] = edge ? 0xFF000000u : 0xFFFFFFFFu;
        }
    }
    // Last, so that neither fill nor tail covers the text.
    paintLines(s, lines, 0, 1 + pad, 1 + pad - 2, boxW - 2 * pad, fonts, true);
    return s;
}

} // namespace platform::sdl
