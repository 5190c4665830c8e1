#include <gtest/gtest.h>

#include "platform/BitmapData.h"

#include <cstdint>

namespace {

// A layer drawn onto a clear bitmap carries its alpha in its colours; laying it over a picture must give
// what drawing it there directly would.
TEST(BitmapLayOver, BlendsAPremultipliedLayerOverThePicture) {
    struct Case {
        const char* name;
        std::uint32_t bottom, top, expected;
    };
    const Case cases[] = {
        {"opaque layer replaces", 0xFFDDDDDD, 0xFF102030, 0xFF102030},
        {"clear layer keeps", 0xFFDDDDDD, 0x00000000, 0xFFDDDDDD},
        {"half red over white", 0xFFFFFFFF, 0x80400000, 0xFFBF7F7F},
        {"half red over clear", 0x00000000, 0x80400000, 0x80800000},
        {"half red over half blue", 0x800000FF, 0x80400000, 0xC0550055},
    };
    for (const auto& c : cases) {
        platform::BitmapData picture(2, 1, c.bottom), layer(2, 1, c.top);
        const auto before = picture.version();
        picture.layOver(layer);
        EXPECT_EQ(picture.getPixel32(1, 0), c.expected)
            << c.name << std::hex << " got " << picture.getPixel32(1, 0);
        EXPECT_GT(picture.version(), before) << c.name;
    }
}

TEST(BitmapLayOver, ALayerOfAnotherSizeChangesNothing) {
    platform::BitmapData picture(3, 3, 0xFF112233), layer(2, 3, 0xFFFFFFFF);
    picture.layOver(layer);
    EXPECT_EQ(picture.getPixel32(0, 0), 0xFF112233u);
}

} // namespace
