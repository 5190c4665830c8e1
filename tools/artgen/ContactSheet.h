#pragma once

#include <string>

namespace artgen {

// Renders the first cell of every frame of a packed clip into one PNG grid, for looking at the art.
class ContactSheet {
  public:
    // Frames first..last (numbered from 1; 0 for last means to the end).
    static void render(const std::string& clipPath, const std::string& pngPath, double scale, int first = 1,
                       int last = 0);
};

} // namespace artgen
