/*
 * Dresses the player's figure from profile values and draws it as a still picture. Both methods
 * work on the one figure the app holds, so SetAvatar has to run before DrawPortrait for the
 * picture to show those values.
 */
#include "online/Portrait.h"

#include "base/AppContext.h"
#include "base/ScreenHost.h"
#include "mascot/QW_Zumbel.h"
#include "platform/BitmapData.h"
#include "platform/Clip.h"
#include "platform/Matrix.h"
#include "platform/Runtime.h"
#include "platform/Stage.h"

namespace online {

namespace {
constexpr int kDefaultFrame = 2;
}

Portrait::Portrait(base::AppContext& app) : app_(app), back_(app.host.makeClip("AvatarBack")) {
    back_.setName("AvatarBack");
}

// Frames lie one above the stored values: with 5 frames, value 4 gives frame 5, while 5, 0 and
// negatives fall back to frame 2. Adding in long long keeps the largest int from overflowing.
int Portrait::frameFor(int value, int frameCount) {
    const long long frame = static_cast<long long>(value) + 1;
    return frame >= kDefaultFrame && frame <= frameCount ? static_cast<int>(frame) : kDefaultFrame;
}

void Portrait::SetAvatar(const ProfileValues::Parts& values) {
    auto* figure = app_.playerFigure();
    if (!figure)
        return;
    for (int k = 0; k < ProfileValues::kParts; ++k)
        figure->ChangePart(k, frameFor(values[static_cast<std::size_t>(k)], figure->partFrameCount(k)));
}

std::shared_ptr<platform::BitmapData> Portrait::DrawPortrait() {
    auto& stage = app_.rt.stage;
    auto* figure = app_.playerFigure();
    if (figure)
        // Every part starts its look afresh, so two drawings of one dress show the same picture.
        for (int k = 0; k < ProfileValues::kParts; ++k)
            figure->ChangeAnimation(k, {figure->partFrame(k)});
    auto bitmap = stage.drawToBitmap(back_, kWidth, kHeight, platform::Matrix{}, kFill);
    // The figure goes over the finished background; without a figure the background alone is
    // returned.
    if (figure)
        stage.drawOnto(*bitmap, *figure, platform::Matrix{kScale, 0, 0, kScale, kShiftX, kShiftY});
    return bitmap;
}

} // namespace online
