#pragma once

#include "platform/core/component.hpp"
#include "platform/core/object.hpp"
#include "platform/core/vector2.hpp"
#include "platform/render/camera.hpp"

namespace Tycoon {

// A rectangle in the world's x-y plane: `size` around the object's position plus `offset`,
// scaled with the object.
class BoxCollider2D : public Engine::Component {
public:
    // Scene wiring
    Engine::Vector2 offset;
    Engine::Vector2 size{1.0f, 1.0f};

    Engine::Vector2 BoundsMin() const;
    Engine::Vector2 BoundsMax() const;
};

// Keeps an orthographic camera's view inside a box: each frame the camera's centre is
// clamped so that the visible rectangle stays within the box.
class CameraLimit : public Engine::Component {
public:
    // Scene wiring
    Engine::Ref<BoxCollider2D> box2d;

protected:
    void OnFirstRun() override;
    void OnFrame() override;

private:
    Engine::Ref<Engine::Camera> cam;
    Engine::Vector2 minBound;
    Engine::Vector2 maxBound;
    float camHalfWidth = 0.0f;
    float camHalfHeight = 0.0f;
};

}  // namespace Tycoon
