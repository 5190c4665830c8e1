/*
 * Keeps a bounded grid of pixels and blends layers onto it in integer arithmetic. Its own writing
 * methods raise the version when they go ahead, while calls refused for position or size leave it
 * alone.
 */
#include "platform/BitmapData.h"

#include <algorithm>

namespace platform {

// A negative side becomes 0 and gives an empty bitmap. The pixel count uses the clamped members,
// so w_ and h_ must stay declared before px_.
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
    for (std::size_t i = 0; i < px_.size(); ++i) {
        const std::uint32_t top = layer.px_[i];
        const std::uint32_t ta = top >> 24;
        if (ta == 0xFFu) {
            px_[i] = top;
            continue;
        }
        // Only an all-zero word is skipped: a pixel with alpha 0 but some colour still adds that
        // colour below.
        if (top == 0)
            continue;
        const std::uint32_t bottom = px_[i];
        // The bottom's share of the result, in 255ths, premultiplied by its own alpha.
        const std::uint32_t keep = ((bottom >> 24) * (255u - ta) + 127u) / 255u;
        // A layer alpha of 128 over an opaque pixel gives keep 127 and a 255. A layer value of 100
        // over 200 then becomes (100 * 255 + 200 * 127 + 127) / 255 = 200.
        const std::uint32_t a = ta + keep;
        std::uint32_t out = std::min(a, 255u) << 24;
        for (const int shift : {16, 8, 0}) {
            const std::uint32_t t = (top >> shift) & 0xFFu, c = (bottom >> shift) & 0xFFu;
            // Both colours premultiplied (the layer's already is), added, and divided by the result's alpha.
            const std::uint32_t premul = t * 255u + c * keep;
            // Adding a / 2 rounds to nearest, the cap holds layer colours larger than their alpha,
            // and a zero alpha skips the division.
            out |= (a ? std::min((premul + a / 2) / a, 255u) : 0u) << shift;
        }
        px_[i] = out;
    }
    ++version_;
}

} // namespace platform
