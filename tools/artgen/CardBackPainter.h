#pragma once

#include <cairo.h>

namespace artgen {

class FontSet;

// Draws the ten card back designs; each is a white-edged card with a patterned inner panel.
class CardBackPainter {
  public:
    static constexpr int kDesigns = 10;
    explicit CardBackPainter(const FontSet& fonts) : fonts_(fonts) {}
    // Draws back design b (0..9) with its top-left corner at the current origin.
    void draw(cairo_t* cr, int design) const;

  private:
    const FontSet& fonts_;
};

} // namespace artgen
