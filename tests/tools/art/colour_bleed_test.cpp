#include "tools/art/colour_bleed.hpp"

#include <gtest/gtest.h>

namespace Art {
namespace {

TEST(ColourBleedTest, TransparentPixelsNearAPictureTakeItsColourAndStayTransparent) {
    Engine::RgbaImage image{9, 1, std::vector<std::uint8_t>(std::size_t{9} * 4, 0)};
    // One opaque red pixel in the middle, one half-transparent blue at the right end.
    image.pixels[4 * 4 + 0] = 255;
    image.pixels[4 * 4 + 3] = 255;
    image.pixels[8 * 4 + 2] = 200;
    image.pixels[8 * 4 + 3] = 128;
    BleedColours(image, 2);

    auto at = [&](int x, int c) { return image.pixels[static_cast<size_t>(x) * 4 + c]; };
    for (int x : {2, 3, 5}) {
        EXPECT_EQ(at(x, 0), 255) << x;  // red reaches two pixels out
        EXPECT_EQ(at(x, 3), 0) << x;
    }
    EXPECT_EQ(at(1, 0), 0);  // beyond the reach
    EXPECT_EQ(at(7, 2), 200);
    EXPECT_EQ(at(6, 0), 127);  // between the two: their mean
    EXPECT_EQ(at(6, 2), 100);
    EXPECT_EQ(at(4, 3), 255);  // visible pixels keep their colour and alpha
    EXPECT_EQ(at(8, 2), 200);
    EXPECT_EQ(at(8, 3), 128);
}

}  // namespace
}  // namespace Art
