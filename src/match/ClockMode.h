#pragma once

namespace match {

// The move clock's state: TikTak while the own turn is clocked, Pause otherwise.
enum class ClockMode {
    Pause,
    TikTak,
};

} // namespace match
