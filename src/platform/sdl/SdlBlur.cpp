/*
 * Blurs by sliding a window of 2 * radius + 1 pixels along the rows and then the columns, with a
 * running sum, so the cost per pixel does not grow with the radius. Each pass writes to a scratch
 * image and swaps it with the picture.
 */
#include "platform/sdl/SdlBlur.h"

#include <algorithm>

namespace platform::sdl {

void SdlBlur::pass(std::vector<float>& img, std::vector<float>& tmp, int w, int h, int radius,
                   bool horizontal) {
    if (radius <= 0)
        return;
    int lines = horizontal ? h : w, len = horizontal ? w : h;
    float norm = 1.0f / static_cast<float>(2 * radius + 1);
    for (int l = 0; l < lines; ++l) {
        auto at = [&](int i) -> float& {
            return horizontal ? img[static_cast<std::size_t>(l * w + i)]
                              : img[static_cast<std::size_t>(i * w + l)];
        };
        auto out = [&](int i) -> float& {
            return horizontal ? tmp[static_cast<std::size_t>(l * w + i)]
                              : tmp[static_cast<std::size_t>(i * w + l)];
        };
        // Running sum over a window that treats pixels outside the image as empty.
        float sum = 0.0f;
        // With radius 2 and len 5 this sums pixels 0 to 2 for pixel 0; the step to pixel 1 adds
        // pixel 3 and drops nothing.
        for (int i = 0; i <= std::min(radius, len - 1); ++i)
            sum += at(i);
        for (int i = 0; i < len; ++i) {
            out(i) = sum * norm;
            int add = i + radius + 1, drop = i - radius;
            if (add < len)
                sum += at(add);
            if (drop >= 0)
                sum -= at(drop);
        }
    }
    img.swap(tmp);
}

void SdlBlur::blur(std::vector<float>& img, int w, int h, int radiusX, int radiusY, int passes) {
    if (w <= 0 || h <= 0 || img.size() < static_cast<std::size_t>(w) * static_cast<std::size_t>(h))
        return;
    std::vector<float> tmp(img.size());
    // A count of 0 still blurs once.
    for (int p = 0; p < std::clamp(passes, 1, 3); ++p) {
        pass(img, tmp, w, h, radiusX, true);
        pass(img, tmp, w, h, radiusY, false);
    }
}

} // namespace platform::sdl
