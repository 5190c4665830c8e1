/*
 * Measures and makes textures and fills rectangles for the renderer's parts. A fill takes SDL's
 * plain rectangle call when the matrix keeps the sides upright and unmirrored, and otherwise puts
 * the four corners through the matrix and draws two triangles.
 */
#include "platform/sdl/SdlDrawing.h"

namespace platform::sdl {

std::size_t textureBytes(SDL_Texture* t) {
    int w = 0, h = 0;
    if (!t || SDL_QueryTexture(t, nullptr, nullptr, &w, &h) != 0)
        return 0;
    // Four bytes a pixel is assumed, whatever the texture's format.
    return static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
}

SDL_Texture* textureFromSurface(SDL_Renderer* renderer, SDL_Surface* s, std::uint64_t& texturesMade) {
    if (!s)
        return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
    ++texturesMade;
    // The texture has its own copy of the pixels, so s can go whether or not the upload worked.
    SDL_FreeSurface(s);
    if (t)
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

void fillQuad(SDL_Renderer* renderer, const Rect& local, const Matrix& world, std::uint32_t rgb,
              double alpha) {
    SDL_SetRenderDrawBlendMode(renderer, alpha >= 0.999 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_Color c{channel(rgb, 16), channel(rgb, 8), channel(rgb, 0), alphaByte(alpha)};
    if (world.b == 0.0 && world.c == 0.0 && world.a > 0.0 && world.d > 0.0) {
        Rect r = world.apply(local);
        SDL_FRect fr{static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w),
                     static_cast<float>(r.h)};
        SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer, &fr);
        return;
    }
    Point p[4] = {world.apply(Point{local.x, local.y}), world.apply(Point{local.right(), local.y}),
                  world.apply(Point{local.x, local.bottom()}),
                  world.apply(Point{local.right(), local.bottom()})};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i)
        v[i] = SDL_Vertex{{static_cast<float>(p[i].x), static_cast<float>(p[i].y)}, c, {0.0f, 0.0f}};
    // Corners run top-left, top-right, bottom-left, bottom-right; both triangles share the edge
    // from 1 to 2.
    const int idx[6] = {0, 1, 2, 2, 1, 3};
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer, nullptr, v, 4, idx, 6);
}

} // namespace platform::sdl
