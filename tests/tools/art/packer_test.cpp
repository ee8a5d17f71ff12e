/*
 * Packs rectangles into a sheet 512 wide with a gap of 4, checks that they keep their order and
 * sizes and lie apart inside it, and checks that one too wide is refused.
 */
#include "tools/art/packer.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Art {
namespace {

// Edges that merely touch do not overlap: a rectangle ending at x 10 and one starting at x 10 are
// apart.
bool Overlap(const PackedRect& a, const PackedRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

TEST(PackerTest, PlacesEveryRectangleApartInsideThePowerOfTwoSheet) {
    std::vector<PackedRect> sizes;
    sizes.reserve(40);
    for (int i = 0; i < 40; ++i) {
        // The remainders mix widths from 30 to 229 with heights from 20 to 169, the same on each
        // run.
        sizes.push_back({0, 0, 30 + (i * 37) % 200, 20 + (i * 53) % 150});
    }
    const Packing packing = PackShelves(sizes, 512, 4);
    ASSERT_EQ(packing.rects.size(), sizes.size());
    // A power of two has a single bit set, so clearing its lowest bit leaves 0.
    EXPECT_EQ(packing.height & (packing.height - 1), 0);
    for (size_t i = 0; i < sizes.size(); ++i) {
        const PackedRect& r = packing.rects[i];
        EXPECT_EQ(r.width, sizes[i].width);
        EXPECT_EQ(r.height, sizes[i].height);
        EXPECT_GE(r.x, 4);
        EXPECT_GE(r.y, 4);
        EXPECT_LE(r.x + r.width, packing.width - 4);
        EXPECT_LE(r.y + r.height, packing.height);
        for (size_t j = 0; j < i; ++j) {
            PackedRect grown = packing.rects[j];
            // Growing the earlier rectangle by 4 turns a gap that is too small into an overlap.
            grown.width += 4;
            grown.height += 4;
            EXPECT_FALSE(Overlap(r, grown)) << i << " and " << j;
        }
    }
}

TEST(PackerTest, RefusesARectangleWiderThanTheSheet) {
    EXPECT_THROW(PackShelves({{0, 0, 600, 10}}, 512, 4), std::invalid_argument);
}

}  // namespace
}  // namespace Art
