#pragma once

namespace artgen {

// Where the mascot's features sit in the drawing (MascotInk places the drawing against the figure's
// origin). Every part clip of both figures is drawn against this one origin, so the twelve stacked clips
// line up without offsets.
struct MascotLayout {
    static constexpr double kHeadX = 270.0;
    static constexpr double kHeadY = 205.0;
    static constexpr double kHeadRx = 80.0;
    static constexpr double kHeadRy = 90.0;
    static constexpr double kEyeY = 190.0;
    static constexpr double kEyeDx = 30.0; // eye centres at kHeadX -+ kEyeDx
    static constexpr double kLeftEye = kHeadX - kEyeDx;
    static constexpr double kRightEye = kHeadX + kEyeDx;
    static constexpr double kEyeRx = 17.0;
    static constexpr double kEyeRy = 21.0;
    static constexpr double kBrowY = 160.0;
    static constexpr double kNoseY = 220.0;
    static constexpr double kMouthY = 254.0;
    static constexpr double kLine = 3.0; // outline width
};

} // namespace artgen
