#pragma once

#include <nlohmann/json.hpp>

#include <string_view>

namespace platform {

// Whether no array or object in a JSON text nests deeper than maxDepth; brackets inside strings do not
// count. A cheap scan that runs before the recursive parser, so damaged or hostile input cannot make it
// (or later recursive walks of the value) recurse without bound.
bool jsonNestingWithin(std::string_view text, int maxDepth);

// Parses a JSON text without exceptions; too deep a nesting or a syntax error gives a discarded value.
nlohmann::json parseBoundedJson(std::string_view text, int maxDepth);

} // namespace platform
