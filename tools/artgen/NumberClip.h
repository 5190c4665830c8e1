#pragma once

#include <string>

namespace artgen {

// Number clips show the number n on frame n + 1 (n from 0 to maxN). Styles:
//  "white"  white digits with a dark outline, left aligned (stock counters),
//  "score"  large warm-white digits with an outline, left aligned (match totals),
//  "small"  smaller pale digits, left aligned (deal points),
//  "big"    very large gold digits centred on the origin (result totals),
//  "target" digits beside a small target emblem, left aligned,
//  "tally"  n tally strokes in bundles of five, left aligned (tablas).
// trailingEmpty adds one frame after the numbers that shows nothing (frame maxN + 2).
void makeNumberClip(const std::string& assetDir, const std::string& name, int maxN, const std::string& style,
                    bool trailingEmpty = false);

} // namespace artgen
