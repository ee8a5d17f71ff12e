/*
 * Rasterises smooth-edged shapes into one cell of a texture. The public fill methods describe a
 * shape as a bounding box plus an inside test, FillShape turns that test into a coverage value per
 * pixel, and Blend clips and composites the result. Shapes are painted over earlier ones, so the
 * order of calls decides what ends up in front.
 */
#include "app/scene/pixel_canvas.hpp"

#include <algorithm>
#include <cmath>

namespace Tycoon::Scene {
namespace {

// Samples per pixel side used to smooth the edges of shapes.
constexpr int kSamples = 4;

}  // namespace

PixelCanvas::PixelCanvas(Engine::Texture2D& texture, int cellX, int cellTop, int width, int height)
    : texture_(texture), cellX_(cellX), cellTop_(cellTop), width_(width), height_(height) {}

void PixelCanvas::Blend(int x, int y, Engine::Color color, float coverage) {
    // Clipping is against the cell, not the texture, so a shape that overhangs its cell cannot
    // spill into a neighbouring picture.
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || coverage <= 0.0f) {
        return;
    }
    const int tx = cellX_ + x;
    // Canvas rows count down from the top while texture rows count up from the bottom: in a
    // texture 256 high, row 0 of a cell at top 0 lands on texture row 255.
    const int ty = texture_.Height() - 1 - (cellTop_ + y);
    const float a = std::clamp(color.a * coverage, 0.0f, 1.0f);
    const Engine::Color under = texture_.GetPixel(tx, ty);
    const float outA = a + under.a * (1.0f - a);
    // Nothing visible would result, and mix divides by this alpha.
    if (outA <= 0.0f) {
        return;
    }
    const auto mix = [&](float src, float dst) {
        // Colours are stored without alpha multiplied in, hence the division. Half-covered white
        // over a clear pixel stays pure white at alpha 0.5 instead of turning grey.
        return (src * a + dst * under.a * (1.0f - a)) / outA;
    };
    texture_.SetPixel(tx, ty,
                      {mix(color.r, under.r), mix(color.g, under.g), mix(color.b, under.b), outA});
}

template <class Inside>
void PixelCanvas::FillShape(float x0, float y0, float x1, float y1, Inside inside,
                            Engine::Color top, Engine::Color bottom) {
    const int left = std::max(0, static_cast<int>(std::floor(x0)));
    const int right = std::min(width_ - 1, static_cast<int>(std::ceil(x1)));
    const int upper = std::max(0, static_cast<int>(std::floor(y0)));
    const int lower = std::min(height_ - 1, static_cast<int>(std::ceil(y1)));
    // At least 1, so that a shape without height does not divide by zero.
    const float span = std::max(1.0f, y1 - y0);
    for (int y = upper; y <= lower; ++y) {
        const Engine::Color color = Engine::Color::Lerp(top, bottom, (y + 0.5f - y0) / span);
        for (int x = left; x <= right; ++x) {
            int hits = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    const float px = x + (sx + 0.5f) / kSamples;
                    const float py = y + (sy + 0.5f) / kSamples;
                    hits += inside(px, py) ? 1 : 0;
                }
            }
            // With 4 x 4 samples, 8 hits give a coverage of 0.5. Pixels of the box that the shape
            // misses have coverage 0 and are dropped by Blend.
            Blend(x, y, color, static_cast<float>(hits) / (kSamples * kSamples));
        }
    }
}

void PixelCanvas::FillRoundedRect(float x, float y, float w, float h, float radius,
                                  Engine::Color top, Engine::Color bottom) {
    // Capped at half the shorter side, so an oversized radius gives a pill shape instead of
    // overlapping corners.
    const float r = std::min({radius, w * 0.5f, h * 0.5f});
    FillShape(
        x, y, x + w, y + h,
        [&](float px, float py) {
            if (px < x || px >= x + w || py < y || py >= y + h) {
                return false;
            }
            // Distance past the centre of the nearest corner arc, zero between the arcs. For a 10
            // x 10 box at the origin with radius 4, the point (0.5, 0.5) gives 3.5 on both axes,
            // and 24.5 exceeds 16, so it lies outside.
            const float dx = std::max({x + r - px, px - (x + w - r), 0.0f});
            const float dy = std::max({y + r - py, py - (y + h - r), 0.0f});
            return dx * dx + dy * dy <= r * r;
        },
        top, bottom);
}

void PixelCanvas::FillRing(float cx, float cy, float inner, float outer, float a0, float a1,
                           Engine::Color color) {
    FillShape(
        cx - outer, cy - outer, cx + outer, cy + outer,
        [&](float px, float py) {
            const float dx = px - cx;
            const float dy = py - cy;
            const float d2 = dx * dx + dy * dy;
            if (d2 < inner * inner || d2 > outer * outer) {
                return false;
            }
            float a = std::atan2(dy, dx) * 57.29578f;
            // atan2 yields -180 to 180, so angles are raised by full turns to reach the range
            // starting at a0. For a range of 300 to 390, a point at 10 degrees becomes 370 and is
            // inside. Angles are never lowered, so a0 should not be below -180.
            while (a < a0) {
                a += 360.0f;
            }
            return a <= a1;
        },
        color, color);
}

}  // namespace Tycoon::Scene
