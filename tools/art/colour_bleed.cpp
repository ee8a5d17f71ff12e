/*
 * Spreads the colour of visible pixels into the fully transparent ones around them, one ring per
 * pass. Each pass averages the coloured neighbours of every uncoloured pixel, then marks the
 * results as coloured so that the next pass can build on them. The image is changed in place, and
 * its pixels must be four bytes each with alpha last.
 */
#include "tools/art/colour_bleed.hpp"

#include <vector>

namespace Art {

void BleedColours(Engine::RgbaImage& image, int reach) {
    const int w = image.width, h = image.height;
    // Pixels whose colour counts: visible ones, then those coloured by earlier passes.
    std::vector<bool> coloured(static_cast<size_t>(w) * h);
    for (size_t i = 0; i < coloured.size(); ++i) {
        coloured[i] = image.pixels[i * 4 + 3] > 0;
    }
    for (int pass = 0; pass < reach; ++pass) {
        // New colours wait here until the scan ends. Written at once, they would feed later pixels
        // of the same pass, and the spread would run further right and down than one pixel.
        std::vector<size_t> fresh;
        std::vector<std::uint8_t> colours;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const size_t i = static_cast<size_t>(y) * w + x;
                if (coloured[i]) {
                    continue;
                }
                int sum[3] = {0, 0, 0}, count = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= w || ny >= h) {
                            continue;
                        }
                        const size_t n = static_cast<size_t>(ny) * w + nx;
                        if (!coloured[n]) {
                            continue;
                        }
                        for (int c = 0; c < 3; ++c) {
                            sum[c] += image.pixels[n * 4 + c];
                        }
                        ++count;
                    }
                }
                if (count > 0) {
                    fresh.push_back(i);
                    for (int c = 0; c < 3; ++c) {
                        // The division rounds down: neighbours of 200 and 101 give 150.
                        colours.push_back(static_cast<std::uint8_t>(sum[c] / count));
                    }
                }
            }
        }
        for (size_t k = 0; k < fresh.size(); ++k) {
            for (int c = 0; c < 3; ++c) {
                image.pixels[fresh[k] * 4 + c] = colours[k * 3 + c];
            }
            coloured[fresh[k]] = true;
        }
    }
}

}  // namespace Art
