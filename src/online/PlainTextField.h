#pragma once

#include <cstdint>
#include <string>

namespace platform {
class Container;
class TextField;
} // namespace platform

namespace online {

// A new text field of the online screens in one size and colour, named, placed and sized in its screen:
// the lobby room's and the match screen's chat, inputs and names.
class PlainTextField {
  public:
    static platform::TextField& make(platform::Container& screen, const std::string& name, double x, double y,
                                     double w, double h, double size, std::uint32_t color, bool bold = true);
};

} // namespace online
