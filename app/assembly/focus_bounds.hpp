#pragma once

#include "platform/core/component.hpp"
#include "platform/core/vector3.hpp"

namespace Tycoon::Scene {

// Keeps the ground point at the middle of the camera's view inside a rectangle of the
// ground plane (y = 0), so panning never loses the road: after every frame's moves the
// camera is slid back by however far that point left the rectangle.
class FocusBounds : public Engine::Component {
public:
    // Scene wiring
    Engine::Vector3 min;
    Engine::Vector3 max;

protected:
    void OnAfterFrame() override;
};

}  // namespace Tycoon::Scene
