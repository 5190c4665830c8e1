#pragma once

#include "platform/TextAlign.h"

#include <cstdint>
#include <optional>
#include <string>

namespace platform {
class TextField;
}

namespace online {

// Styles an existing text field the way the online screens show text: the game's font at 24 bold in
// one colour, read-only, sized and placed, with a soft dark glow. It keeps no state of its own.
class TekstField {
  public:
    TekstField(platform::TextField& field, double x, double y, double w, double h, std::uint32_t color,
               std::optional<std::string> text, bool background, platform::TextAlign align);
};

} // namespace online
