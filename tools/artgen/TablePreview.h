#pragma once

#include <string>

namespace artgen {

// Composes a mock two-player table from the generated clips (backdrop, cards in the layout slots, hands,
// counters and buttons) into one PNG, to judge the art together at its real size.
class TablePreview {
  public:
    static void render(const std::string& assetDir, const std::string& pngPath, int background, int deck,
                       int back);
};

} // namespace artgen
