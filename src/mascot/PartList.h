#pragma once

#include "mascot/PartListItem.h"

#include <optional>
#include <string>
#include <vector>

namespace mascot {

// Reads a figure's part list: a small XML document whose root `Store` holds `Item` elements, each with a
// `Name` and a `Link`, in draw order, then an `End`. The parser is deliberately tiny and strict about
// sizes: it never reads past the text, caps the number and length of entries, and turns an unsafe or
// missing link into an empty one (whose load then fails).
class PartList {
  public:
    static constexpr std::size_t kMaxItems = 64;
    static constexpr std::size_t kMaxText = 256;

    // The items in order; nullopt when the text has no `Store` element.
    static std::optional<std::vector<PartListItem>> parse(const std::string& xml);
    // The figure's built-in document for a part-list name ("Xml/ZumbelPC.xml", "Xml/ZumbelPlayer.xml");
    // nullopt for any other name.
    static std::optional<std::string> builtIn(const std::string& link);
};

} // namespace mascot
