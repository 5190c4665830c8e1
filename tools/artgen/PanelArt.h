#pragma once

#include "Paint.h"

#include <cairo.h>

#include <cstdint>

namespace artgen {

// Pieces the tables' screen art and result boards share: the tint of each table background, the seat
// icons (a person for the player, a robot for a computer seat), the boxed panel, its title ribbon and the
// winner's stars.
namespace panels {

// Tints by table background B - 2 (B = 2 to 7).
paint::Rgb tint(int background);

void personIcon(cairo_t* cr, double cx, double cy, double s, paint::Rgb c);
void robotIcon(cairo_t* cr, double cx, double cy, double s, paint::Rgb c);
// A panel box with a soft shadow, a gold rim and an inner line, filled with the tint.
void box(cairo_t* cr, double x, double y, double w, double h, paint::Rgb tint);
// A ribbon across from cx - halfW to cx + halfW with its top at y (54 px high), without words: the table
// lays the title caption over it.
void ribbon(cairo_t* cr, double cx, double y, double halfW, paint::Rgb colour);
// The darkened score rail of a table screen (alpha: how dark).
void rail(cairo_t* cr, double x, double y, double w, double h, paint::Rgb tint, double alpha);
// The dashed bay where the stock lies.
void stockBay(cairo_t* cr, double x, double y, double w, double h, double r);
// Three gold stars in a row starting at (x, cy).
void stars(cairo_t* cr, double x, double cy);

} // namespace panels
} // namespace artgen
