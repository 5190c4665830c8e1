#pragma once

#include "platform/Matrix.h"
#include "platform/Rect.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

// Drawing helpers that the renderer's parts in this folder share (SdlRenderer, SdlTextDrawer): colours
// as SDL wants them, texture upload and bookkeeping, and a rectangle or texture put through a matrix.
// Not for code outside platform/sdl.
namespace platform::sdl {

inline constexpr double kPi = 3.14159265358979323846;

// One 8-bit channel of a packed colour.
inline Uint8 channel(std::uint32_t v, int shift) {
    return static_cast<Uint8>((v >> shift) & 0xFF);
}

// An opacity 0..1 as SDL's alpha byte.
inline Uint8 alphaByte(double a) {
    return static_cast<Uint8>(std::lround(std::clamp(a, 0.0, 1.0) * 255.0));
}

// The pixel bytes a texture holds, for memory figures (0 for none).
std::size_t textureBytes(SDL_Texture* t);

// A blending texture made from s, which it frees (nullptr for none); counts the texture made.
SDL_Texture* textureFromSurface(SDL_Renderer* renderer, SDL_Surface* s, std::uint64_t& texturesMade);

// Fills local, in world's space, with rgb at alpha: a plain rectangle when world only moves and
// scales, else two triangles.
void fillQuad(SDL_Renderer* renderer, const Rect& local, const Matrix& world, std::uint32_t rgb,
              double alpha);

// Draws src of tex (all of it when null) over local through world at alpha. A turned or mirrored
// picture is offered to turned(dst, angle, flip) first, which returns true when it drew it itself;
// otherwise SDL turns it about dst's top-left.
template <typename Turned>
void drawTexture(SDL_Renderer* renderer, SDL_Texture* tex, const SDL_Rect* src, const Rect& local,
                 const Matrix& world, double alpha, Turned&& turned) {
    double sx = std::hypot(world.a, world.b);
    if (sx < 1e-9 || local.empty())
        return;
    double sy = world.determinant() / sx;
    if (std::abs(sy) < 1e-9)
        return;
    double angle = std::atan2(world.b, world.a) * 180.0 / kPi;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    Point o = world.apply(Point{local.x, local.y});
    if (sy < 0) {
        // A mirrored transform: draw flipped from the other edge.
        flip = SDL_FLIP_VERTICAL;
        o = world.apply(Point{local.x, local.y + local.h});
        sy = -sy;
    }
    SDL_FRect dst{static_cast<float>(o.x), static_cast<float>(o.y), static_cast<float>(local.w * sx),
                  static_cast<float>(local.h * sy)};
    SDL_SetTextureAlphaMod(tex, alphaByte(alpha));
    if (std::abs(angle) < 0.01 && flip == SDL_FLIP_NONE) {
        SDL_RenderCopyF(renderer, tex, src, &dst);
    } else if (!turned(dst, angle, flip)) {
        SDL_FPoint centre{0.0f, 0.0f};
        SDL_RenderCopyExF(renderer, tex, src, &dst, angle, &centre, flip);
    }
}

inline void drawTexture(SDL_Renderer* renderer, SDL_Texture* tex, const SDL_Rect* src, const Rect& local,
                        const Matrix& world, double alpha) {
    drawTexture(renderer, tex, src, local, world, alpha,
                [](const SDL_FRect&, double, SDL_RendererFlip) { return false; });
}

// Destroys the texture of every entry of a cache (entries with a `tex`) and empties it.
template <typename Map> void destroyAll(Map& map) {
    for (auto& [key, e] : map)
        if (e.tex)
            SDL_DestroyTexture(e.tex);
    map.clear();
}

// Destroys and drops the entries of a cache that expired(entry) names.
template <typename Map, typename Expired> void dropExpired(Map& map, Expired expired) {
    for (auto it = map.begin(); it != map.end();) {
        if (expired(it->second)) {
            if (it->second.tex)
                SDL_DestroyTexture(it->second.tex);
            it = map.erase(it);
        } else {
            ++it;
        }
    }
}

// Counts a cache's textures and their pixel bytes into count and bytes.
template <typename Map> void addHeld(const Map& map, std::size_t& count, std::size_t& bytes) {
    for (const auto& [key, e] : map)
        if (e.tex) {
            ++count;
            bytes += textureBytes(e.tex);
        }
}

} // namespace platform::sdl
