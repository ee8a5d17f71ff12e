/*
 * Paints a shape as layers from back to front, so that a grown copy beneath shows only as a rim
 * around the shape on top. Ink and Label lay the shadow first, then the rim, then the gradient,
 * and Ink ends with Gloss. Reordering the fills would bury the upper layers.
 */
#include "tools/art/style.hpp"

#include <algorithm>

namespace Art {

void Ink(Canvas& canvas, const Shape& shape, Rgba color, const InkStyle& style) {
    const Shape rim = Offset(shape, style.outline);
    // The shadow is cast by the grown shape, so it follows the outlined silhouette and not the
    // bare one.
    if (style.shadow > 0) {
        canvas.Shadow(rim, {0, style.shadow}, style.shadow * 1.5f, Rgba{0.1f, 0.05f, 0.2f, 0.3f});
    }
    if (style.outline > 0) {
        canvas.Fill(rim, Darker(color, style.outlineShade));
    }
    canvas.Fill(shape, VerticalGradient(shape.bounds, Lighter(color, 0.22f), Darker(color, 0.12f)));
    if (style.gloss > 0) {
        Gloss(canvas, shape, style.gloss);
    }
}

void Flat(Canvas& canvas, const Shape& shape, Rgba color, float outline) {
    if (outline > 0) {
        canvas.Fill(Offset(shape, outline), Darker(color, 0.45f));
    }
    canvas.Fill(shape, color);
}

void Gloss(Canvas& canvas, const Shape& shape, float alpha) {
    const Box& b = shape.bounds;
    // The band keeps clear of the edge by 8% of the shorter side: 3.2 units for a 120 x 40 box.
    const float inset = std::min(b.Width(), b.Height()) * 0.08f;
    const Shape band = Intersect(
        Offset(shape, -inset), RoundedRect({b.left, b.top, b.right, b.top + b.Height() * 0.45f}, 0,
                                           0, b.Height() * 0.3f, b.Height() * 0.3f));
    canvas.Fill(band, VerticalGradient(band.bounds, WithAlpha(Palette::kWhite, alpha),
                                       WithAlpha(Palette::kWhite, alpha * 0.25f)));
}

void Label(Canvas& canvas, const Font& font, std::string_view text, Point center, float size,
           Rgba fill, Rgba outline, float maxWidth) {
    // At size 36 the rim is 5.76 units; below a size of about 9.4 the floor of 1.5 takes over.
    const float rim = std::max(1.5f, size * 0.16f);
    const Shape glyphs = font.Text(text, center, size, canvas.Scale(), maxWidth, rim * 2 + 2);
    canvas.Shadow(Offset(glyphs, rim), {0, rim * 0.8f}, rim, WithAlpha(outline, 0.45f));
    canvas.Fill(Offset(glyphs, rim), outline);
    canvas.Fill(glyphs, VerticalGradient(glyphs.bounds, fill, Darker(fill, 0.12f)));
}

}  // namespace Art
