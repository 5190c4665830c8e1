#pragma once

#include <string>

namespace service {

// What the service lets through in text that other players see (chat, names, room ids): control
// characters (C0, DEL, C1) and the invisible direction marks and overrides that could make a line
// read differently from what was sent are removed; everything else is relayed as sent.
class TextRules {
  public:
    // The text with those characters (and any malformed UTF-8 byte) taken out.
    static std::string strip(const std::string& text);
    // True when strip would change nothing.
    static bool clean(const std::string& text) { return strip(text) == text; }
};

} // namespace service
