#include "app/autoplay/world_tap.hpp"

#include "input/scroll_and_pinch.hpp"
#include "platform/input/input_mapper.hpp"
#include "platform/render/camera.hpp"
#include "platform/ui/event_system.hpp"

namespace Tycoon::AutoPlay {

namespace {

// Where `target` shows on screen, when a finger could reach it there.
std::optional<Engine::Vector2> ScreenPoint(Engine::Scene& scene,
                                           const Engine::SceneObject& target) {
    const auto* touch = scene.FindComponent<ScrollAndPinch>();
    if (touch == nullptr || !touch->Camera) {
        return std::nullopt;
    }
    const Engine::Camera& camera = *touch->Camera;
    const Engine::Vector3 screen = camera.WorldToScreenPoint(target.GetTransform().Position());
    const Engine::Rect pixels = camera.PixelRect();
    const Engine::Vector2 point{screen.x, screen.y};
    if (screen.z <= 0.0f || !pixels.Contains(point)) {
        return std::nullopt;
    }
    if (Engine::EventSystem::Of(scene).IsPointerOverUi(point)) {
        return std::nullopt;
    }
    return point;
}

}  // namespace

bool WorldTapper::Press(Engine::Scene& scene, const Engine::SceneObject& target) {
    if (pressedAt_ || !target.ActiveInHierarchy()) {
        return false;
    }
    pressedAt_ = ScreenPoint(scene, target);
    if (!pressedAt_) {
        return false;
    }
    Engine::InputMapper::Of(scene).MouseButton(0, true, *pressedAt_);
    return true;
}

void WorldTapper::Release(Engine::Scene& scene) {
    if (pressedAt_) {
        Engine::InputMapper::Of(scene).MouseButton(0, false, *pressedAt_);
        pressedAt_.reset();
    }
}

}  // namespace Tycoon::AutoPlay
