#pragma once

#include <string_view>

#include "tools/art/canvas.hpp"
#include "tools/art/font.hpp"

// The house style shared by every picture: soft drop shadows, a darker outline of the
// fill's own colour, a top-lit gradient and a glossy highlight.
namespace Art {

namespace Palette {
inline constexpr Rgba kInk = Hex(0x3b2a4a);
inline constexpr Rgba kWhite = Hex(0xffffff);
inline constexpr Rgba kGold = Hex(0xffc83a);
inline constexpr Rgba kGoldDeep = Hex(0xe89a12);
inline constexpr Rgba kGreen = Hex(0x5fd35b);
inline constexpr Rgba kBlue = Hex(0x3fa7f5);
inline constexpr Rgba kRed = Hex(0xf4554d);
inline constexpr Rgba kOrange = Hex(0xff9a2e);
inline constexpr Rgba kPurple = Hex(0x9b6cf0);
inline constexpr Rgba kCream = Hex(0xfff4dc);
inline constexpr Rgba kAsphalt = Hex(0x5d6472);
inline constexpr Rgba kGlass = Hex(0x9fe3ff);
}  // namespace Palette

struct InkStyle {
    float outline = 3;    // units of darker rim around the shape
    float shadow = 3;     // drop-shadow offset downwards; 0 for none
    float gloss = 0.35f;  // alpha of the top highlight; 0 for none
    float outlineShade = 0.45f;
};

// The standard look: shadow, outline, gradient fill, gloss.
void Ink(Canvas& canvas, const Shape& shape, Rgba color, const InkStyle& style = {});
// A flat fill with a dark outline, for small details.
void Flat(Canvas& canvas, const Shape& shape, Rgba color, float outline = 2);
// A highlight over the upper part of a shape.
void Gloss(Canvas& canvas, const Shape& shape, float alpha);
// White (or coloured) text with a thick dark outline and a shadow, centred on `center`.
void Label(Canvas& canvas, const Font& font, std::string_view text, Point center, float size,
           Rgba fill = Palette::kWhite, Rgba outline = Palette::kInk, float maxWidth = 0);

}  // namespace Art
