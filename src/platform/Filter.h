#pragma once

#include "platform/DropShadowFilter.h"
#include "platform/GlowFilter.h"

#include <variant>

namespace platform {

// One entry of a display object's filter list.
using Filter = std::variant<GlowFilter, DropShadowFilter>;

} // namespace platform
