#pragma once

#include "online/ProfileValues.h"

#include <cstdint>
#include <memory>

namespace base {
struct AppContext;
}
namespace platform {
class BitmapData;
class Clip;
} // namespace platform

namespace online {

// The portrait: the one player figure dressed from twelve stored part values and drawn, over the portrait
// background, into a new 240 x 300 bitmap. The profile draws the player's own; the challenge panels dress
// the same figure with other players' values first, so every drawing dresses it anew.
class Portrait {
  public:
    static constexpr int kWidth = 240;
    static constexpr int kHeight = 300;
    static constexpr std::uint32_t kFill = 0xFFDDDDDD;
    static constexpr double kScale = 1.2;
    static constexpr double kShiftX = -205;
    static constexpr double kShiftY = -100;

    explicit Portrait(base::AppContext& app);

    // Dresses the player figure: part k shows the frame its value asks for (frameFor).
    void SetAvatar(const ProfileValues::Parts& values);
    // A new bitmap of the player figure in the dress it wears now; the plain fill without a renderer or
    // before the figure exists.
    std::shared_ptr<platform::BitmapData> DrawPortrait();

    // The frame a stored part value (frame minus 1) asks for: value + 1 when the part has that look,
    // otherwise its default look, frame 2.
    static int frameFor(int value, int frameCount);

  private:
    base::AppContext& app_;
    platform::Clip& back_;
};

} // namespace online
