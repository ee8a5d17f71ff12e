/*
 * Casts the view direction onto y = 0, clamps the hit to the rectangle and shifts the camera by
 * the difference, keeping its height.
 */
#include "app/assembly/focus_bounds.hpp"

#include <algorithm>

#include "platform/core/transform.hpp"

namespace Tycoon::Scene {

void FocusBounds::OnAfterFrame() {
    Engine::Transform& camera = GetTransform();
    const Engine::Vector3 forward = camera.Forward();
    // Near-level or upward views would divide by almost zero or find a point behind the camera.
    if (forward.y >= -0.01f) {
        return;
    }
    const Engine::Vector3 origin = camera.Position();
    const Engine::Vector3 focus = origin + forward * (-origin.y / forward.y);
    const Engine::Vector3 kept{std::clamp(focus.x, min.x, max.x), 0.0f,
                               std::clamp(focus.z, min.z, max.z)};
    if (kept.x != focus.x || kept.z != focus.z) {
        camera.SetPosition(origin + (kept - focus));
    }
}

}  // namespace Tycoon::Scene
