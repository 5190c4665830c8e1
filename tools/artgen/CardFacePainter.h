#pragma once

#include "Paint.h"
#include "Suits.h"

#include <cairo.h>

namespace artgen {

class FontSet;

// Draws the face of one card in one of the three deck styles: 0 classic, 1 jumbo index, 2 four colours.
class CardFacePainter {
  public:
    static constexpr int kWidth = 72;
    static constexpr int kHeight = 100;
    static constexpr double kRadius = 6;

    CardFacePainter(const FontSet& fonts, int style);
    // Draws card number n (0..51) with its top-left corner at the current origin.
    void draw(cairo_t* cr, int card) const;
    // The white card body alone, also used under the backs.
    static void body(cairo_t* cr, paint::Rgb top, paint::Rgb bottom);

  private:
    paint::Rgb colour(suits::Suit s) const;
    void corner(cairo_t* cr, int rank, suits::Suit s, double rankSize, double suitSize, double suitGap) const;
    void pips(cairo_t* cr, int rank, suits::Suit s, double size) const;
    void ace(cairo_t* cr, suits::Suit s) const;
    void courtClassic(cairo_t* cr, int rank, suits::Suit s) const;
    void courtMonogram(cairo_t* cr, int rank, suits::Suit s) const;

    const FontSet& fonts_;
    int style_;
};

} // namespace artgen
