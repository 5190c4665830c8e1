#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>

namespace artgen {

class FontSet;

// Small drawing helpers shared by the generators: colours, shapes, shadows, textures and text.
namespace paint {

struct Rgb {
    double r, g, b;
};
Rgb hex(std::uint32_t rgb);
Rgb mix(Rgb a, Rgb b, double t);
Rgb lighten(Rgb c, double t);
Rgb darken(Rgb c, double t);
void source(cairo_t* cr, Rgb c, double alpha = 1.0);

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
// A soft shadow under a rounded rectangle, built from stacked translucent outlines.
void softShadow(cairo_t* cr, double x, double y, double w, double h, double r, double blur, double alpha);
// A five-pointed star's path (inner radius 0.45 r), turned by rot radians from point-up.
void starPath(cairo_t* cr, double cx, double cy, double r, double rot = 0);
// A gold star with a dark rim.
void goldStar(cairo_t* cr, double cx, double cy, double r);
// A waiting spinner: twelve dots in a ring of radius r, the brightest and biggest at `lead`; each dot's
// radius is r * (dot - age * 0.01), so `dot` sets the size of the leading one.
void dotRing(cairo_t* cr, double cx, double cy, double r, int lead, Rgb colour, double dot);
// Fills the current path with a vertical two-colour gradient spanning y0..y1; keeps the path.
void fillVertical(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom);

// Adds deterministic per-pixel grain (brightness noise of +-amount) to an image surface's region.
void grain(cairo_surface_t* surface, int amount, std::uint32_t seed);
// Smooth value noise in [0, 1], deterministic for a seed.
double valueNoise(double x, double y, std::uint32_t seed);
double fractalNoise(double x, double y, int octaves, std::uint32_t seed);

enum class Align { Left, Centre, Right };
struct TextStyle {
    bool bold = true;
    double size = 20;
    Rgb fill{1, 1, 1};
    double outline = 0; // stroke width around the glyphs, 0 for none
    Rgb outlineColour{0, 0, 0};
    double shadow = 0; // offset of a soft dark shadow, 0 for none
};
// Ink width and height of a text in a style.
void measure(cairo_t* cr, const FontSet& fonts, const TextStyle& st, const std::string& text, double& w,
             double& h);
// Draws text with its ink box aligned horizontally at x and centred vertically at cy.
void text(cairo_t* cr, const FontSet& fonts, const TextStyle& st, const std::string& text, double x,
          double cy, Align align);
// Like text, but scales the text down horizontally so it never exceeds maxWidth.
void textFit(cairo_t* cr, const FontSet& fonts, const TextStyle& st, const std::string& text, double x,
             double cy, Align align, double maxWidth);

} // namespace paint
} // namespace artgen
