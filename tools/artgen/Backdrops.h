#pragma once

#include <cairo.h>

namespace artgen {

// Full-screen backdrops (800 x 480): the menu backdrop and the six table surfaces.
namespace backdrops {

constexpr int kWidth = 800;
constexpr int kHeight = 480;

enum class Surface { GreenFelt, BlueFelt, RedFelt, Wood, Slate, Velvet };

// Draws onto an 800 x 480 image surface (its pixels are written directly for the textures).
void menu(cairo_surface_t* target);
void table(cairo_surface_t* target, Surface s);

} // namespace backdrops
} // namespace artgen
