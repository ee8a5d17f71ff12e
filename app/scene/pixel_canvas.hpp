#pragma once

#include <string_view>
#include <vector>

#include "platform/core/vector2.hpp"
#include "platform/render/color.hpp"
#include "platform/render/texture.hpp"

namespace Tycoon::Scene {

// Draws into one cell of a texture with the origin at the cell's top-left corner and y
// growing downwards, as pictures are designed; shapes are smoothed at their edges and
// blended over what is there.
class PixelCanvas {
public:
    PixelCanvas(Engine::Texture2D& texture, int cellX, int cellTop, int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }

    void Blend(int x, int y, Engine::Color color, float coverage = 1.0f);
    void FillRect(float x, float y, float w, float h, Engine::Color color);
    void FillRoundedRect(float x, float y, float w, float h, float radius, Engine::Color top,
                         Engine::Color bottom);
    void FillCircle(float cx, float cy, float radius, Engine::Color color);
    void FillEllipse(float cx, float cy, float rx, float ry, Engine::Color color);
    // A triangle given by its corners.
    void FillTriangle(float ax, float ay, float bx, float by, float cx, float cy,
                      Engine::Color color);
    // A part of a ring between two radii, from angle a0 to a1 (degrees, 0 = right,
    // 90 = down).
    void FillRing(float cx, float cy, float inner, float outer, float a0, float a1,
                  Engine::Color color);
    // A polygon given by its corners in order (even-odd rule).
    void FillPolygon(const std::vector<Engine::Vector2>& corners, Engine::Color color);
    // A straight stroke of the given width with square ends.
    void FillLine(float ax, float ay, float bx, float by, float width, Engine::Color color);
    // Text in the blocky font, `scale` canvas pixels per font pixel, centred on cx, with a
    // dark outline of `outline` pixels when it is above 0.
    void Text(std::string_view text, float cx, float top, int scale, Engine::Color color,
              int outline = 0, Engine::Color outlineColor = Engine::Color::Black());

private:
    template <class Inside>
    void FillShape(float x0, float y0, float x1, float y1, Inside inside, Engine::Color top,
                   Engine::Color bottom);
    void Glyphs(std::string_view text, int left, int top, int scale, Engine::Color color);

    Engine::Texture2D& texture_;
    int cellX_;
    int cellTop_;
    int width_;
    int height_;
};

}  // namespace Tycoon::Scene
