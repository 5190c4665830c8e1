#include "platform/BitmapData.h"

#include <algorithm>
#include <cmath>

namespace platform {

BitmapData::BitmapData(int width, int height, std::uint32_t fillArgb)
    : w_(std::clamp(width, 0, 8192)), h_(std::clamp(height, 0, 8192)),
      px_(static_cast<std::size_t>(w_) * static_cast<std::size_t>(h_), fillArgb) {}

std::uint32_t BitmapData::getPixel32(int x, int y) const {
    if (x < 0 || y < 0 || x >= w_ || y >= h_)
        return 0;
    return px_[static_cast<std::size_t>(y) * static_cast<std::size_t>(w_) + static_cast<std::size_t>(x)];
}

void BitmapData::setPixel32(int x, int y, std::uint32_t argb) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_)
        return;
    px_[static_cast<std::size_t>(y) * static_cast<std::size_t>(w_) + static_cast<std::size_t>(x)] = argb;
    ++version_;
}

void BitmapData::fill(std::uint32_t argb) {
    std::fill(px_.begin(), px_.end(), argb);
    ++version_;
}

void BitmapData::layOver(const BitmapData& layer) {
    if (layer.w_ != w_ || layer.h_ != h_)
        return;
    auto channel = [](std::uint32_t v, int shift) {
        return static_cast<double>((v >> shift) & 0xFFu) / 255.0;
    };
    for (std::size_t i = 0; i < px_.size(); ++i) {
        const std::uint32_t top = layer.px_[i];
        const double ta = channel(top, 24);
        if (ta <= 0.0 && (top & 0xFFFFFFu) == 0)
            continue;
        const std::uint32_t bottom = px_[i];
        const double ba = channel(bottom, 24) * (1.0 - ta);
        const double a = ta + ba;
        std::uint32_t out = static_cast<std::uint32_t>(std::lround(std::min(1.0, a) * 255.0)) << 24;
        for (const int shift : {16, 8, 0}) {
            // Both colours brought to premultiplied form, added, and divided by the result's alpha.
            const double c = a > 0.0 ? (channel(top, shift) + channel(bottom, shift) * ba) / a : 0.0;
            out |= static_cast<std::uint32_t>(std::lround(std::clamp(c, 0.0, 1.0) * 255.0)) << shift;
        }
        px_[i] = out;
    }
    ++version_;
}

} // namespace platform
