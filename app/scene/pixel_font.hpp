#pragma once

#include <array>
#include <string_view>

namespace Tycoon::Scene {

// A blocky 5 x 7 font for the pictures the game draws itself: digits, capital letters and
// a few signs. Row 0 is the top row; bit 4 of a row is its leftmost column.
struct Glyph {
    std::array<unsigned char, 7> rows{};
};

inline constexpr int kGlyphWidth = 5;
inline constexpr int kGlyphHeight = 7;

// The glyph of a character (lower case reads as upper case); a blank for unknown ones.
const Glyph& GlyphOf(char c);
// Width in font pixels of a line of text, with one blank column between glyphs.
int TextWidth(std::string_view text);

}  // namespace Tycoon::Scene
