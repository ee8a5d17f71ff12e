#pragma once

#include <memory>

#include "platform/render/color.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/sprite.hpp"

namespace Engine {

// Draws a sprite as a quad in the object's x-y plane, one world unit per
// `pixelsPerUnit` sprite pixels, tinted by `color`.
class SpriteRenderer : public Renderer {
public:
    // Scene wiring
    std::shared_ptr<Sprite> sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace Engine
