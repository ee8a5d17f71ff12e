/*
 * Loads a TrueType or OpenType font and turns text into shapes backed by a grid of distances.
 * WalkPen is the shared path for layout: Measure runs it with an empty callback to get the width,
 * and Text runs it again to stamp each glyph's distance field into the grid. The returned shape
 * samples that grid and owns a share of it, so it stays valid after the Font is gone. Sizes refer
 * to the height of a capital H.
 */
#include "tools/art/font.hpp"

#include <stb/stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

namespace Art {
namespace {

// Decodes UTF-8 by taking the sequence length from the lead byte and six bits from each following
// byte. E2 82 AC gives 2, then 0x82, then 0x20AC. Following bytes are not validated, and a
// sequence cut off at the end yields the bits read so far.
std::vector<char32_t> Codepoints(std::string_view text) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const int extra = c >= 0xf0 ? 3 : c >= 0xe0 ? 2 : c >= 0xc0 ? 1 : 0;
        char32_t cp = extra == 0 ? c : c & (0x3f >> extra);
        for (int k = 1; k <= extra && i + k < text.size(); ++k) {
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3f);
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

// A grid of distances in pixels, sampled between its cells.
struct DistanceGrid {
    int width = 0, height = 0;
    // The value reported outside the grid, so that sampling past the border still reads as away
    // from the text.
    float far = 0;
    std::vector<float> cells;

    float At(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) {
            return far;
        }
        return cells[static_cast<size_t>(y) * width + x];
    }
    float Sample(float x, float y) const {
        // Rounding down rather than truncating keeps the weights tx and ty between 0 and 1 for
        // negative coordinates too.
        const float fx = std::floor(x), fy = std::floor(y);
        const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
        const float tx = x - fx, ty = y - fy;
        const float top = At(ix, iy) * (1 - tx) + At(ix + 1, iy) * tx;
        const float bottom = At(ix, iy + 1) * (1 - tx) + At(ix + 1, iy + 1) * tx;
        return top * (1 - ty) + bottom * ty;
    }
};

// stb_truetype trusts its input, so only files that begin like a TrueType or
// OpenType font reach it.
bool LooksLikeFont(const std::vector<unsigned char>& data) {
    if (data.size() < 64) {
        return false;
    }
    const std::string_view magic(reinterpret_cast<const char*>(data.data()), 4);
    // The length is spelled out because the signature starts with a zero byte, which would
    // otherwise end the string at once.
    return magic == std::string_view("\0\1\0\0", 4) || magic == "true" || magic == "OTTO";
}

// Moves the pen from `penX` along the text: calls place(codepoint, penX) at each glyph's
// origin and returns where the pen stands after the last glyph.
template <typename Place>
float WalkPen(const stbtt_fontinfo& info, const std::vector<char32_t>& cps, float scale, float penX,
              Place place) {
    for (size_t i = 0; i < cps.size(); ++i) {
        const int cp = static_cast<int>(cps[i]);
        place(cp, penX);
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&info, cp, &advance, &bearing);
        penX += static_cast<float>(advance) * scale;
        // Kerning belongs to a pair of glyphs, so the last one adds its advance alone.
        if (i + 1 < cps.size()) {
            penX += static_cast<float>(
                        stbtt_GetCodepointKernAdvance(&info, cp, static_cast<int>(cps[i + 1]))) *
                    scale;
        }
    }
    return penX;
}

}  // namespace

Font::Font(const std::filesystem::path& file) : info_(std::make_unique<stbtt_fontinfo>()) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw FontError("cannot open the font " + file.string() +
                        "; install fonts-dejavu-core (scripts/setup) or pass --font");
    }
    data_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // The order matters: the signature test short-circuits, so stb_truetype sees the bytes only
    // after it passes. The font info keeps a pointer into data_, which must therefore not be
    // changed or resized afterwards.
    if (!LooksLikeFont(data_) ||
        stbtt_InitFont(info_.get(), data_.data(), stbtt_GetFontOffsetForIndex(data_.data(), 0)) ==
            0) {
        throw FontError(file.string() + " is not a TrueType font");
    }
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (stbtt_GetCodepointBox(info_.get(), 'H', &x0, &y0, &x1, &y1) == 0) {
        throw FontError(file.string() + " has no capital letters");
    }
    // The top of the H above the baseline in font units, and the divisor in PixelScale.
    capHeight_ = y1;
}

// Defined here because the header only declares stbtt_fontinfo, and unique_ptr needs the full type
// to delete it.
Font::~Font() = default;

float Font::PixelScale(float size) const {
    return size / static_cast<float>(capHeight_);
}

float Font::Measure(std::string_view text, float size) const {
    return WalkPen(*info_, Codepoints(text), PixelScale(size), 0, [](int, float) {});
}

Shape Font::Text(std::string_view text, Point center, float size, float scale, float maxWidth,
                 float reach) const {
    if (maxWidth > 0) {
        // Width grows in proportion to size, so one step is enough: size 20 measuring 100 with a
        // limit of 80 becomes 16. The small floor avoids dividing by zero for empty text.
        size = std::min(size, size * maxWidth / std::max(Measure(text, size), 1e-3f));
    }
    const float pixelSize = size * scale;
    const float fontScale = PixelScale(pixelSize);
    // The margin in pixels covers `reach`: 4 units at scale 2 give 9 pixels.
    const int padding = std::max(2, static_cast<int>(std::ceil(reach * scale)) + 1);
    // Byte steps per pixel of distance. At the full padding the value is 128 - 120 = 8, still
    // above zero, so the whole margin stays measurable.
    const float distScale = 120.0f / static_cast<float>(padding);
    const float width = Measure(text, pixelSize);

    auto grid = std::make_shared<DistanceGrid>();
    grid->far = static_cast<float>(padding);
    grid->width = static_cast<int>(std::ceil(width)) + 2 * padding + 2;
    grid->height = static_cast<int>(std::ceil(pixelSize * 1.6f)) + 2 * padding + 2;
    grid->cells.assign(static_cast<size_t>(grid->width) * grid->height, grid->far);
    // Baseline: capitals centred in the grid.
    const float originX = static_cast<float>(padding) + 1;
    // Capitals are pixelSize high, so a baseline half of that below the middle centres them.
    const float baseline = static_cast<float>(grid->height) / 2 + pixelSize / 2;

    WalkPen(*info_, Codepoints(text), fontScale, originX, [&](int cp, float penX) {
        int w = 0, h = 0, xoff = 0, yoff = 0;
        unsigned char* sdf = stbtt_GetCodepointSDF(info_.get(), fontScale, cp, padding, 128,
                                                   distScale, &w, &h, &xoff, &yoff);
        // Glyphs without an outline, such as a space, give no field; WalkPen still advances the
        // pen.
        if (sdf == nullptr) {
            return;
        }
        const int gx = static_cast<int>(std::lround(penX)) + xoff;
        const int gy = static_cast<int>(std::lround(baseline)) + yoff;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const int tx = gx + x, ty = gy + y;
                if (tx < 0 || ty < 0 || tx >= grid->width || ty >= grid->height) {
                    continue;
                }
                // 128 marks the outline and larger bytes lie inside, so this becomes negative
                // inside and positive outside, in pixels.
                const float d =
                    (128.0f - static_cast<float>(sdf[static_cast<size_t>(y) * w + x])) / distScale;
                float& cell = grid->cells[static_cast<size_t>(ty) * grid->width + tx];
                // Padded glyph boxes overlap their neighbours. Keeping the smaller distance joins
                // the glyphs, where overwriting would cut into the previous one.
                cell = std::min(cell, d);
            }
        }
        stbtt_FreeSDF(sdf, nullptr);
    });

    // Grid pixel (gx, gy) covers units: left + gx / scale.
    const float left = center.x - (originX + width / 2) / scale;
    const float top = center.y - static_cast<float>(grid->height) / 2 / scale;
    const Box bounds{left, top, left + static_cast<float>(grid->width) / scale,
                     top + static_cast<float>(grid->height) / scale};
    return {[grid, left, top, scale](Point p) {
                // Cells hold values for pixel centres, hence the half-pixel shift; dividing by
                // scale returns the distance to units.
                return grid->Sample((p.x - left) * scale - 0.5f, (p.y - top) * scale - 0.5f) /
                       scale;
            },
            bounds};
}

}  // namespace Art
