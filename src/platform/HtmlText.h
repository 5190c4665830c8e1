#pragma once

#include "platform/TextRun.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The markup subset that text fields understand: <b>, <i>, <u>, <font color="#rrggbb" size="n">,
// <br>, <p align="left|center|right">, and the entities &lt; &gt; &amp; &quot; &#39; &apos; &nbsp;
// and numeric ones. Tag and attribute names are case-insensitive; unknown tags are dropped with their
// content kept; malformed markup degrades to text, never to a fault.
class HtmlText {
  public:
    // Runs with the base style applied where the markup says nothing; adjacent equal styles merge.
    static std::vector<TextRun> parse(std::string_view html, const TextStyle& base);
    // The plain text of parsed markup.
    static std::string plainText(std::string_view html);
    // Escapes text so it shows literally inside markup (& < > " ').
    static std::string escape(std::string_view text);
};

} // namespace platform
