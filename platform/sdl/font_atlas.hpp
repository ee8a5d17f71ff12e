#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace Engine {

class FontError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One glyph quad of laid-out text: screen rectangle (pixels, y down from the top of the
// line box) and its texture rectangle in the atlas (0..1).
struct GlyphQuad {
    float x0, y0, x1, y1;
    float u0, v0, u1, v1;
};

// The glyphs of a font at one pixel height, as baked into a FontAtlas. Text is laid out on
// a baseline at `ascent` below the top of the line box; characters outside the baked range
// are drawn as '?'.
class FontFace {
public:
    float PixelHeight() const { return pixelHeight_; }
    float Ascent() const { return ascent_; }
    float LineHeight() const { return lineHeight_; }

    // Width in pixels of a UTF-8 line at the baked height.
    float Measure(std::string_view utf8) const;
    // The pixel height at which a UTF-8 line fits `width`: `pixelSize`, or less when the
    // line is wider than that at `pixelSize`.
    float FitToWidth(std::string_view utf8, float pixelSize, float width) const;
    // Quads of a UTF-8 line at the baked height, starting at x = 0.
    std::vector<GlyphQuad> Layout(std::string_view utf8) const;

private:
    friend class FontAtlas;
    struct Glyph {
        float u0, v0, u1, v1;
        float xoff, yoff, xadvance, xoff2, yoff2;
        bool drawn;
    };
    const Glyph& GlyphFor(char32_t codepoint) const;

    float pixelHeight_ = 0;
    float ascent_ = 0;
    float lineHeight_ = 0;
    std::vector<Glyph> glyphs_;
};

// A TrueType font baked at the given pixel heights (printable ASCII and Latin-1 each) into
// one 8-bit coverage atlas, no taller than its glyphs need.
class FontAtlas {
public:
    FontAtlas(const std::filesystem::path& fontFile, const std::vector<float>& pixelHeights);

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }

    // The faces in the order of their heights as given.
    const std::vector<FontFace>& Faces() const { return faces_; }
    // The smallest face at least `pixelSize` high, else the largest.
    const FontFace& FaceFor(float pixelSize) const;

private:
    int width_ = 512;
    int height_ = 512;
    std::vector<std::uint8_t> pixels_;
    std::vector<FontFace> faces_;
};

}  // namespace Engine
