#include "game/economy/world_label_placement.hpp"

#include <algorithm>

#include "platform/core/scene.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/screen.hpp"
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

namespace {

// How far a span from `from` to `to` about a point `at` must move to lie in [0, size]
// (none when it is wider), or, for a point outside, to lie wholly outside on its side.
float IntoRange(float at, float from, float to, float size) {
    if (at < 0.0f) {
        return std::min(0.0f, -to);
    }
    if (at > size) {
        return std::max(0.0f, size - from);
    }
    if (to - from > size) {
        return 0.0f;
    }
    return from < 0.0f ? -from : to > size ? size - to : 0.0f;
}

}  // namespace

void KeepOnScreen(Engine::RectTransform& label, const Engine::RectTransform& seen,
                  const Engine::RectTransform& rectParent) {
    const Engine::Screen& screen = Engine::Screen::Of(label.GetSceneObject().GetScene());
    const Engine::Vector2 size{static_cast<float>(screen.Width()),
                               static_cast<float>(screen.Height())};
    const Engine::Vector2 low = rectParent.ScreenToLocalPoint({0.0f, 0.0f});
    const Engine::Vector2 high = rectParent.ScreenToLocalPoint(size);
    const Engine::Vector2 at = label.AnchoredPosition();
    // The label's point on the screen: 0 to `size` between the local corners.
    const Engine::Vector2 point{(at.x - low.x) / (high.x - low.x) * size.x,
                                (at.y - low.y) / (high.y - low.y) * size.y};
    const Engine::Rect shown = seen.ScreenRect();
    const Engine::Vector2 move{IntoRange(point.x, shown.x, shown.x + shown.width, size.x),
                               IntoRange(point.y, shown.y, shown.y + shown.height, size.y)};
    if (move.x == 0.0f && move.y == 0.0f) {
        return;
    }
    const Engine::Vector2 centre{shown.x + shown.width * 0.5f, shown.y + shown.height * 0.5f};
    label.SetAnchoredPosition(at + rectParent.ScreenToLocalPoint(centre + move) -
                              rectParent.ScreenToLocalPoint(centre));
}

}  // namespace Tycoon
