#pragma once

namespace platform {

// The keys the app reacts to: the device's Back key (Escape on a desktop), and the editing keys of text
// input.
enum class Key { Back, Enter, Backspace, Other };

} // namespace platform
