#pragma once

#include <cairo.h>

#include <string>

namespace artgen {

class FontSet;

// The printed parts of the menu backdrops: panels, titles and labels in one look for every screen.
namespace menulabels {

// A translucent dark panel with a light rim.
void panel(cairo_t* cr, double x, double y, double w, double h);
// A light stripe behind one row of a table.
void stripe(cairo_t* cr, double x, double y, double w, double h);
// A light rim around a picture placed inside the box.
void frame(cairo_t* cr, double x, double y, double w, double h);
// The screen's title, gold, centred at (x, cy).
void title(cairo_t* cr, const FontSet& fonts, const std::string& text, double x, double cy);
// A white label of a size, fitted into maxWidth.
void label(cairo_t* cr, const FontSet& fonts, const std::string& text, double x, double cy, double size,
           int align, double maxWidth);

} // namespace menulabels
} // namespace artgen
