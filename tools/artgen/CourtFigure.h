#pragma once

#include "Paint.h"

#include <cairo.h>

namespace artgen {

// Draws the upper half of a double-headed court figure (jack, queen or king) into a w x h box whose
// bottom edge is the card's centre line; the caller turns it for the lower half.
class CourtFigure {
  public:
    enum Kind { Jack, Queen, King };
    CourtFigure(Kind kind, paint::Rgb robe, paint::Rgb trim);
    void drawHalf(cairo_t* cr, double w, double h) const;
    // A small stand-alone emblem of the figure's headwear (crown, tiara or cap), centred at (cx, cy).
    void drawHeadwear(cairo_t* cr, double cx, double cy, double size) const;

  private:
    Kind kind_;
    paint::Rgb robe_, trim_;
};

} // namespace artgen
