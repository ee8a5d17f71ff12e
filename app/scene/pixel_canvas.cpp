#include "app/scene/pixel_canvas.hpp"

#include <algorithm>
#include <cmath>

#include "app/scene/pixel_font.hpp"

namespace Tycoon::Scene {
namespace {

// Samples per pixel side used to smooth the edges of shapes.
constexpr int kSamples = 4;

float Cross(float ax, float ay, float bx, float by, float px, float py) {
    return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
}

}  // namespace

PixelCanvas::PixelCanvas(Engine::Texture2D& texture, int cellX, int cellTop, int width, int height)
    : texture_(texture), cellX_(cellX), cellTop_(cellTop), width_(width), height_(height) {}

void PixelCanvas::Blend(int x, int y, Engine::Color color, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || coverage <= 0.0f) {
        return;
    }
    const int tx = cellX_ + x;
    const int ty = texture_.Height() - 1 - (cellTop_ + y);
    const float a = std::clamp(color.a * coverage, 0.0f, 1.0f);
    const Engine::Color under = texture_.GetPixel(tx, ty);
    const float outA = a + under.a * (1.0f - a);
    if (outA <= 0.0f) {
        return;
    }
    const auto mix = [&](float src, float dst) {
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
            Blend(x, y, color, static_cast<float>(hits) / (kSamples * kSamples));
        }
    }
}

void PixelCanvas::FillRect(float x, float y, float w, float h, Engine::Color color) {
    FillShape(
        x, y, x + w, y + h,
        [&](float px, float py) { return px >= x && px < x + w && py >= y && py < y + h; }, color,
        color);
}

void PixelCanvas::FillRoundedRect(float x, float y, float w, float h, float radius,
                                  Engine::Color top, Engine::Color bottom) {
    const float r = std::min({radius, w * 0.5f, h * 0.5f});
    FillShape(
        x, y, x + w, y + h,
        [&](float px, float py) {
            if (px < x || px >= x + w || py < y || py >= y + h) {
                return false;
            }
            const float dx = std::max({x + r - px, px - (x + w - r), 0.0f});
            const float dy = std::max({y + r - py, py - (y + h - r), 0.0f});
            return dx * dx + dy * dy <= r * r;
        },
        top, bottom);
}

void PixelCanvas::FillCircle(float cx, float cy, float radius, Engine::Color color) {
    FillEllipse(cx, cy, radius, radius, color);
}

void PixelCanvas::FillEllipse(float cx, float cy, float rx, float ry, Engine::Color color) {
    FillShape(
        cx - rx, cy - ry, cx + rx, cy + ry,
        [&](float px, float py) {
            const float dx = (px - cx) / rx;
            const float dy = (py - cy) / ry;
            return dx * dx + dy * dy <= 1.0f;
        },
        color, color);
}

void PixelCanvas::FillTriangle(float ax, float ay, float bx, float by, float cx, float cy,
                               Engine::Color color) {
    const float area = Cross(ax, ay, bx, by, cx, cy);
    FillShape(
        std::min({ax, bx, cx}), std::min({ay, by, cy}), std::max({ax, bx, cx}),
        std::max({ay, by, cy}),
        [&](float px, float py) {
            const float e0 = Cross(ax, ay, bx, by, px, py) * area;
            const float e1 = Cross(bx, by, cx, cy, px, py) * area;
            const float e2 = Cross(cx, cy, ax, ay, px, py) * area;
            return e0 >= 0 && e1 >= 0 && e2 >= 0;
        },
        color, color);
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
            while (a < a0) {
                a += 360.0f;
            }
            return a <= a1;
        },
        color, color);
}

void PixelCanvas::FillLine(float ax, float ay, float bx, float by, float width,
                           Engine::Color color) {
    const float dx = bx - ax;
    const float dy = by - ay;
    const float length = std::sqrt(dx * dx + dy * dy);
    if (length <= 0.0f) {
        return;
    }
    const float nx = -dy / length * width * 0.5f;
    const float ny = dx / length * width * 0.5f;
    FillPolygon({{ax + nx, ay + ny}, {bx + nx, by + ny}, {bx - nx, by - ny}, {ax - nx, ay - ny}},
                color);
}

void PixelCanvas::FillPolygon(const std::vector<Engine::Vector2>& corners, Engine::Color color) {
    if (corners.size() < 3) {
        return;
    }
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const auto& p : corners) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    FillShape(
        x0, y0, x1, y1,
        [&](float px, float py) {
            bool inside = false;
            for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
                const auto& a = corners[i];
                const auto& b = corners[j];
                if ((a.y > py) != (b.y > py) && px < (b.x - a.x) * (py - a.y) / (b.y - a.y) + a.x) {
                    inside = !inside;
                }
            }
            return inside;
        },
        color, color);
}

void PixelCanvas::Glyphs(std::string_view text, int left, int top, int scale, Engine::Color color) {
    int penX = left;
    for (char c : text) {
        const Glyph& glyph = GlyphOf(c);
        for (int row = 0; row < kGlyphHeight; ++row) {
            for (int col = 0; col < kGlyphWidth; ++col) {
                if ((glyph.rows[static_cast<size_t>(row)] >> (kGlyphWidth - 1 - col)) & 1) {
                    for (int dy = 0; dy < scale; ++dy) {
                        for (int dx = 0; dx < scale; ++dx) {
                            Blend(penX + col * scale + dx, top + row * scale + dy, color);
                        }
                    }
                }
            }
        }
        penX += (kGlyphWidth + 1) * scale;
    }
}

void PixelCanvas::Text(std::string_view text, float cx, float top, int scale, Engine::Color color,
                       int outline, Engine::Color outlineColor) {
    const int left = static_cast<int>(std::lround(cx - TextWidth(text) * scale * 0.5f));
    const int y = static_cast<int>(std::lround(top));
    for (int oy = -outline; oy <= outline; ++oy) {
        for (int ox = -outline; ox <= outline; ++ox) {
            if (ox != 0 || oy != 0) {
                Glyphs(text, left + ox, y + oy, scale, outlineColor);
            }
        }
    }
    Glyphs(text, left, y, scale, color);
}

}  // namespace Tycoon::Scene
