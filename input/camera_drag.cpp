/*
 * Moves its own object while button 0 is held, using the main camera only to convert the pointer
 * distance. The press frame just records the origin, which then stays fixed, so a pointer held
 * still away from it keeps the object moving.
 */
#include "input/camera_drag.hpp"

#include "platform/core/scene.hpp"
#include "platform/core/transform.hpp"
#include "platform/input/input.hpp"
#include "platform/render/camera.hpp"

namespace Tycoon {

void CameraDrag::OnFrame() {
    const Engine::Input& input = Engine::Input::Of(GetScene());
    if (input.GetMouseButtonDown(0)) {
        dragOrigin = input.MousePosition();
        return;
    }
    const Engine::Camera* camera = Engine::Camera::Main(GetScene());
    if (!input.GetMouseButton(0) || camera == nullptr) {
        return;
    }
    const Engine::Vector3 d = camera->ScreenToViewportPoint(input.MousePosition() - dragOrigin);
    // Vertical pointer movement becomes world z. With dragSpeed 5, a d.x of 0.1 moves the object
    // 0.5 units each frame.
    GetTransform().Translate({d.x * dragSpeed, 0.0f, d.y * dragSpeed}, Engine::Space::World);
}

}  // namespace Tycoon
