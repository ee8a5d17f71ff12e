/*
 * Moves a UI label to the spot where a world point appears on the screen, using the main camera of
 * the label's own scene.
 */
#include "game/economy/world_label_placement.hpp"

#include "platform/core/scene.hpp"
#include "platform/render/camera.hpp"
#include "platform/ui/rect_transform.hpp"

namespace Tycoon {

void PlaceOverWorldPoint(Engine::Transform& label, Engine::Vector3 worldPoint,
                         const Engine::RectTransform* rectParent,
                         const Engine::Camera* /*titleCamera*/) {
    const Engine::Camera* main = Engine::Camera::Main(label.GetSceneObject().GetScene());
    if (main == nullptr || rectParent == nullptr) {
        return;
    }
    Engine::Vector3 screen = main->WorldToScreenPoint(worldPoint);
    // A negative z means the point is behind the camera: (100, 50, -2) becomes (-100, -50, 2).
    if (screen.z < 0.0f) {
        screen = -screen;
    }
    const Engine::Vector2 local = rectParent->ScreenToLocalPoint({screen.x, screen.y});
    label.SetLocalPosition({local.x, local.y, 0.0f});
}

}  // namespace Tycoon
