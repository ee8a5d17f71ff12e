#pragma once

#include <vector>

namespace Art {

struct PackedRect {
    int x = 0, y = 0, width = 0, height = 0;
};

struct Packing {
    int width = 0, height = 0;
    std::vector<PackedRect> rects;  // in the order of the sizes given
};

// Places rectangles of the given sizes on shelves of a sheet `sheetWidth` wide, tallest
// first, `gap` pixels apart and from the border; the height is the power of two that
// holds them all. Throws std::invalid_argument for a rectangle wider than the sheet.
Packing PackShelves(const std::vector<PackedRect>& sizes, int sheetWidth, int gap);

}  // namespace Art
