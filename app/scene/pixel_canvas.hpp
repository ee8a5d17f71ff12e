#pragma once

#include "platform/render/color.hpp"
#include "platform/render/texture.hpp"

namespace Tycoon::Scene {

// Draws into a rectangle of a texture with the origin at its top-left corner and y growing
// downwards; shapes are smoothed at their edges and blended over what is there.
class PixelCanvas {
public:
    PixelCanvas(Engine::Texture2D& texture, int cellX, int cellTop, int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }

    void Blend(int x, int y, Engine::Color color, float coverage = 1.0f);
    void FillRoundedRect(float x, float y, float w, float h, float radius, Engine::Color top,
                         Engine::Color bottom);
    // A part of a ring between two radii, from angle a0 to a1 (degrees, 0 = right,
    // 90 = down).
    void FillRing(float cx, float cy, float inner, float outer, float a0, float a1,
                  Engine::Color color);

private:
    template <class Inside>
    void FillShape(float x0, float y0, float x1, float y1, Inside inside, Engine::Color top,
                   Engine::Color bottom);

    Engine::Texture2D& texture_;
    int cellX_;
    int cellTop_;
    int width_;
    int height_;
};

}  // namespace Tycoon::Scene
