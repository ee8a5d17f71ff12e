#pragma once

#include "platform/render/image_file.hpp"
#include "tools/art/paint.hpp"
#include "tools/art/shape.hpp"

namespace Art {

// An RGBA drawing surface. Shapes are given in drawing units; `scale` pixels make one
// unit, so the same drawing code serves any resolution. Edges are anti-aliased from
// the shapes' distances: a pixel whose centre lies on an edge is half covered.
class Canvas {
public:
    Canvas(int width, int height, float scale = 1.0f);

    int Width() const { return width_; }
    int Height() const { return height_; }
    float Scale() const { return scale_; }

    void Fill(const Shape& shape, const Paint& paint);
    void Fill(const Shape& shape, Rgba color);
    // A soft copy of the shape, moved by `offset` and blurred over `blur` units.
    void Shadow(const Shape& shape, Point offset, float blur, Rgba color);
    // A soft halo: full colour inside the shape, fading to nothing `spread` units out.
    void Glow(const Shape& shape, float spread, Rgba color);
    // Draws `other` with its top-left corner at pixel (x, y).
    void Draw(const Canvas& other, int x, int y);

    // Straight (not premultiplied) colour of one pixel.
    Rgba Pixel(int x, int y) const;
    Engine::RgbaImage ToImage() const;

private:
    // Blends colour with `alpha` coverage over every pixel of the box whose
    // coverage the function gives.
    template <typename Coverage>
    void Blend(const Box& bounds, const Paint& paint, Coverage coverage);

    int width_, height_;
    float scale_;
    std::vector<float> pixels_;  // premultiplied RGBA
};

// Coverage of a pixel whose centre lies `distance` pixels outside an edge.
float EdgeCoverage(float distance);

}  // namespace Art
