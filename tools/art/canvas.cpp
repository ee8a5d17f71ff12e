/*
 * Rasterises distance-based shapes into a float buffer of premultiplied RGBA. Fill, Shadow and
 * Glow differ in how they turn a distance into coverage; Blend does the shared work of walking the
 * pixels and mixing source over destination. Draw composites one finished canvas onto another, and
 * Pixel and ToImage divide the alpha back out for callers that need straight colour. Later calls
 * cover earlier ones, so the order of drawing is part of the picture.
 */
#include "tools/art/canvas.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Art {

float EdgeCoverage(float distance) {
    // The distance is in pixels, negative inside: -0.5 or less gives 1, 0 gives 0.5, and 0.5 or
    // more gives 0.
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

Canvas::Canvas(int width, int height, float scale) : width_(width), height_(height), scale_(scale) {
    if (width <= 0 || height <= 0 || scale <= 0) {
        throw std::invalid_argument("a canvas needs a positive size and scale");
    }
    pixels_.assign(static_cast<size_t>(width) * height * 4, 0.0f);
}

template <typename Coverage>
void Canvas::Blend(const Box& bounds, const Paint& paint, Coverage coverage) {
    // The box goes from units to pixels with one extra pixel on each side for the soft edge, then
    // is clipped to the canvas. A shape wholly outside gives an empty range and draws nothing.
    const int x0 = std::max(0, static_cast<int>(std::floor(bounds.left * scale_)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(bounds.top * scale_)) - 1);
    const int x1 = std::min(width_, static_cast<int>(std::ceil(bounds.right * scale_)) + 1);
    const int y1 = std::min(height_, static_cast<int>(std::ceil(bounds.bottom * scale_)) + 1);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const Point p{(static_cast<float>(x) + 0.5f) / scale_,
                          (static_cast<float>(y) + 0.5f) / scale_};
            const float cover = coverage(p);
            if (cover <= 0) {
                continue;
            }
            const Rgba c = paint(p);
            // Paint alpha 0.5 under coverage 0.5 gives a = 0.25, so the pixel keeps 0.75 of what
            // it held.
            const float a = std::clamp(c.a * cover, 0.0f, 1.0f);
            float* px = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
            px[0] = c.r * a + px[0] * (1 - a);
            px[1] = c.g * a + px[1] * (1 - a);
            px[2] = c.b * a + px[2] * (1 - a);
            px[3] = a + px[3] * (1 - a);
        }
    }
}

void Canvas::Fill(const Shape& shape, const Paint& paint) {
    // Multiplying by scale_ turns units into pixels, which keeps the edge one pixel wide at any
    // resolution.
    Blend(shape.bounds, paint, [&](Point p) { return EdgeCoverage(shape.distance(p) * scale_); });
}

void Canvas::Fill(const Shape& shape, Rgba color) {
    Fill(shape, Solid(color));
}

void Canvas::Shadow(const Shape& shape, Point offset, float blur, Rgba color) {
    // A blur of at least one pixel keeps the division below away from zero and the edge
    // anti-aliased.
    const float soft = std::max(blur, 1.0f / scale_);
    Blend(shape.bounds.Moved(offset).Grown(soft), Solid(color), [&](Point p) {
        const float t =
            std::clamp(0.5f - shape.distance({p.x - offset.x, p.y - offset.y}) / soft, 0.0f, 1.0f);
        // This smoothstep eases both ends of the ramp; the shape's own edge stays at 0.5, and
        // coverage reaches 0 half of `soft` outside it.
        return t * t * (3 - 2 * t);
    });
}

void Canvas::Glow(const Shape& shape, float spread, Rgba color) {
    Blend(shape.bounds.Grown(spread), Solid(color), [&](Point p) {
        // Distances inside the shape clamp to 0 and give full strength. Halfway out t is 0.5, and
        // squaring makes that 0.25.
        const float t = 1.0f - std::clamp(shape.distance(p) / spread, 0.0f, 1.0f);
        return t * t;
    });
}

void Canvas::Draw(const Canvas& other, int x, int y) {
    for (int oy = 0; oy < other.height_; ++oy) {
        for (int ox = 0; ox < other.width_; ++ox) {
            const int tx = x + ox, ty = y + oy;
            if (tx < 0 || ty < 0 || tx >= width_ || ty >= height_) {
                continue;
            }
            const float* src = &other.pixels_[(static_cast<size_t>(oy) * other.width_ + ox) * 4];
            float* dst = &pixels_[(static_cast<size_t>(ty) * width_ + tx) * 4];
            for (int i = 0; i < 4; ++i) {
                // The source is already premultiplied, so it is added as it is. Pixels are copied
                // one to one, whatever the two canvases' scales.
                dst[i] = src[i] + dst[i] * (1 - src[3]);
            }
        }
    }
}

Rgba Canvas::Pixel(int x, int y) const {
    const float* px = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    // Without this test an untouched pixel would divide by zero. The coordinates are not checked,
    // so they must lie on the canvas.
    if (px[3] <= 0) {
        return {0, 0, 0, 0};
    }
    return {px[0] / px[3], px[1] / px[3], px[2] / px[3], px[3]};
}

Engine::RgbaImage Canvas::ToImage() const {
    Engine::RgbaImage image{width_, height_, {}};
    image.pixels.resize(static_cast<size_t>(width_) * height_ * 4);
    auto byte = [](float v) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const Rgba c = Pixel(x, y);
            std::uint8_t* out = &image.pixels[(static_cast<size_t>(y) * width_ + x) * 4];
            out[0] = byte(c.r);
            out[1] = byte(c.g);
            out[2] = byte(c.b);
            out[3] = byte(c.a);
        }
    }
    return image;
}

}  // namespace Art
