#include "platform/BitmapData.h"

#include <algorithm>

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

} // namespace platform
