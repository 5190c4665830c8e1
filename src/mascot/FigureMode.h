#pragma once

namespace mascot {

// What a figure is doing: Loading its parts, Ready for operations, or Moving during a glide.
enum class FigureMode {
    Loading,
    Ready,
    Moving,
};

} // namespace mascot
