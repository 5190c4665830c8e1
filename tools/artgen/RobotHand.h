#pragma once

#include <cairo.h>

namespace artgen {

// The computer's mechanical hand: a jointed metal arm reaching down from above the screen.
class RobotHand {
  public:
    // flex from 0 (open) to 1 (fingers curled); mirror draws a right hand.
    RobotHand(double flex, bool mirror) : flex_(flex), mirror_(mirror) {}
    // Arm from armTop down to a palm centred at (cx, palmY), palm about w wide; fingers hang below it.
    void drawTaking(cairo_t* cr, double cx, double palmY, double armTop, double w) const;
    // The carrying hand: palm behind a card's top edge at (cx, palmY), fingers spread behind the card.
    void drawCarrying(cairo_t* cr, double cx, double palmY, double armTop) const;
    // The thumb laid over the carried card, its root at (x, y).
    static void drawThumb(cairo_t* cr, double x, double y);

  private:
    double flex_;
    bool mirror_;
};

} // namespace artgen
