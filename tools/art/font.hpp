#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "tools/art/shape.hpp"

struct stbtt_fontinfo;

namespace Art {

class FontError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A TrueType font whose text becomes shapes, so that labels take the same fills,
// outlines and shadows as every other shape.
class Font {
public:
    // Throws FontError naming the file when it cannot be read or is no font.
    explicit Font(const std::filesystem::path& file);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Width in units of `text` (UTF-8) at a cap-to-baseline size of `size` units.
    float Measure(std::string_view text, float size) const;
    // The text centred on `center` (its capitals centred vertically), shrunk to fit
    // `maxWidth` when given. `scale` is the target canvas's pixels per unit; the
    // shape is exact up to `reach` units outside the glyphs (for outlines).
    Shape Text(std::string_view text, Point center, float size, float scale, float maxWidth = 0,
               float reach = 4) const;

private:
    float PixelScale(float size) const;

    std::vector<unsigned char> data_;
    std::unique_ptr<stbtt_fontinfo> info_;
    int capHeight_ = 0;
};

}  // namespace Art
