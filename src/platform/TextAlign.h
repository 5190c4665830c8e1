#pragma once

namespace platform {

enum class TextAlign { Left, Center, Right };

} // namespace platform
