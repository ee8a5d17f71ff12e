/*
 * Lays rectangles out in rows from the tallest down, sorting indexes rather than the sizes so each
 * position lands in the slot its size came from.
 */
#include "tools/art/packer.hpp"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <string>

namespace Art {

Packing PackShelves(const std::vector<PackedRect>& sizes, int sheetWidth, int gap) {
    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return sizes[a].height > sizes[b].height; });
    Packing packing;
    packing.width = sheetWidth;
    packing.rects = sizes;
    int x = gap, y = gap, shelf = 0;
    for (size_t i : order) {
        PackedRect& r = packing.rects[i];
        if (r.width + 2 * gap > sheetWidth) {
            throw std::invalid_argument("a sprite " + std::to_string(r.width) +
                                        " pixels wide does not fit a sheet " +
                                        std::to_string(sheetWidth) + " wide");
        }
        // Sheet 100, gap 2: a 50x40 and a 40x30 go to x 2 and 54. A 10x20 would end at 108, so it
        // opens a shelf at y 44. Used height is 66, giving 128.
        if (x + r.width + gap > sheetWidth) {
            x = gap;
            y += shelf + gap;
            shelf = 0;
        }
        r.x = x;
        r.y = y;
        x += r.width + gap;
        shelf = std::max(shelf, r.height);
    }
    const int used = y + shelf + gap;
    packing.height = 1;
    while (packing.height < used) {
        packing.height *= 2;
    }
    return packing;
}

}  // namespace Art
