#pragma once

#include "Paint.h"

#include <cairo.h>

namespace artgen {

// The four suit symbols as paths, and the card number layout the game uses (rank * 4 + suit).
namespace suits {

enum Suit { Clubs = 0, Hearts = 1, Diamonds = 2, Spades = 3 };

inline int rankOf(int card) {
    return card / 4;
}
inline Suit suitOf(int card) {
    return static_cast<Suit>(card % 4);
}
bool isRed(Suit s);
// "A", "2" .. "10", "J", "Q", "K" for ranks 0..12.
const char* rankLabel(int rank);

// Appends the suit's outline to the current path, centred at (cx, cy), fitting a size x size box.
void path(cairo_t* cr, Suit s, double cx, double cy, double size);
// Fills a pip with a soft highlight; upsideDown turns it as the lower half of a card shows it.
void pip(cairo_t* cr, Suit s, double cx, double cy, double size, paint::Rgb colour, bool upsideDown = false);

} // namespace suits
} // namespace artgen
