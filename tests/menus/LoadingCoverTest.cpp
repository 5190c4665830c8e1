// The loading cover's word is drawn clean: a thin outline around the letters and nothing heavier, so no
// run of dark ink across a line through the word is wider than the outline.
#include "MenuApp.h"

#include "platform/BitmapData.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

TEST(LoadingCover, WordHasOneThinOutline) {
    MenuApp app(true);
    app.createOnly();
    app.root().RunStartUp();
    app.advance(10);
    ASSERT_TRUE(app.root().controls.PrepareData->visible());
    const auto shot = app.harness().capture();
    ASSERT_TRUE(shot);
    // Dark ink in a box around the word; a pixel's thickness is the shortest of its dark runs across, along
    // and on both diagonals, so an outline counts by its width, not by its length or at its corners.
    constexpr int x0 = 200, x1 = 600, y0 = 200, y1 = 280, w = x1 - x0, h = y1 - y0;
    std::vector<char> dark(static_cast<std::size_t>(w * h));
    int inked = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = shot->getPixel32(x0 + x, y0 + y);
            const std::uint32_t brightest = std::max({(p >> 16) & 0xffu, (p >> 8) & 0xffu, p & 0xffu});
            dark[static_cast<std::size_t>(y * w + x)] = brightest < 45;
            inked += brightest > 230;
        }
    auto at = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < w && y < h && dark[static_cast<std::size_t>(y * w + x)];
    };
    auto runThrough = [&](int x, int y, int dx, int dy) {
        int n = 1;
        for (int k = 1; at(x + k * dx, y + k * dy); ++k)
            ++n;
        for (int k = 1; at(x - k * dx, y - k * dy); ++k)
            ++n;
        return n;
    };
    int widest = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (at(x, y))
                widest = std::max(widest, std::min({runThrough(x, y, 1, 0), runThrough(x, y, 0, 1),
                                                    runThrough(x, y, 1, 1), runThrough(x, y, 1, -1)}));
    EXPECT_GT(inked, 200) << "the word shows";
    EXPECT_LE(widest, 4) << "a dark run that wide is a heavy outline or a shadow over it";
}

} // namespace
