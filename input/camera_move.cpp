/*
 * Pans the main camera, not its own object, while button 1 is held. The origin is fixed at the
 * press, so the offset from it acts as a speed applied each frame.
 */
#include "input/camera_move.hpp"

#include "platform/core/scene.hpp"
#include "platform/core/transform.hpp"
#include "platform/input/input.hpp"
#include "platform/render/camera.hpp"

namespace Tycoon {

void CameraMove::OnFrame() {
    const Engine::Input& input = Engine::Input::Of(GetScene());
    if (input.GetMouseButtonDown(1)) {
        mouseOrigin = input.MousePosition();
        isPanning = true;
    }
    // Panning starts only from a press seen here; a button already held when the component begins
    // does not pan.
    if (!input.GetMouseButton(1)) {
        isPanning = false;
    }
    Engine::Camera* camera = Engine::Camera::Main(GetScene());
    if (!isPanning || camera == nullptr) {
        return;
    }
    const Engine::Vector3 d = camera->ScreenToViewportPoint(input.MousePosition() - mouseOrigin);
    camera->GetTransform().Translate({d.x * panSpeed, d.y * panSpeed, 0.0f}, Engine::Space::Self);
}

}  // namespace Tycoon
