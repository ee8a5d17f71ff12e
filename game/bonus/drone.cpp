/*
 * Moves the drone forward frame by frame during play and, on a repeating timer, puts it beside a
 * randomly drawn box. The facing set in PositionChange gives the course that OnFrame then follows.
 */
#include "game/bonus/drone.hpp"

#include <cmath>

#include "game/bonus/random_box.hpp"
#include "game/economy/ui_manager.hpp"
#include "platform/core/clock.hpp"
#include "platform/core/quaternion.hpp"
#include "platform/core/scene.hpp"
#include "platform/log/log.hpp"
#include "platform/reactive/interval.hpp"

namespace Tycoon {

void Drone::OnFirstRun() {
    Engine::Every(GetScene(), kBoxPeriod)
        .Subscribe([this](std::int64_t) { PositionChange(); })
        .TieTo(*this);
}

void Drone::OnFrame() {
    // Looked up on each frame, so the drone stays still while there is no hub or play has not
    // started.
    const UiManager* hub = UiManager::s_Instance();
    if (hub == nullptr || !hub->GameStart) {
        return;
    }
    // Scaling by the frame time makes speed a distance per second, whatever the frame rate.
    GetTransform().Translate(Engine::Vector3::Forward() * (speed * Time().DeltaTime()));
}

void Drone::PositionChange() {
    if (BoxObjects.empty()) {
        Engine::Log::Error("Drone.PositionChange: no boxes are set in the scene");
        return;
    }
    selectIndex = Random().Range(0, static_cast<int>(BoxObjects.size()));
    // If the chosen reference is unset, newPosition keeps its earlier value and the drone is
    // placed by that.
    if (const Engine::SceneObject* box = BoxObjects[static_cast<std::size_t>(selectIndex)].Get()) {
        newPosition = box->GetTransform().Position();
    }
    // A box at x 120 and z 30 puts the drone at x 70, height 0 and z 30.
    GetTransform().SetPosition({newPosition.x - kStartOffsetX, 0.0f, newPosition.z});
    GetTransform().LookAt(newPosition);
}

void Drone::LookAt2D(Engine::Vector3 lookAtPosition) {
    const Engine::Vector3 position = GetTransform().Position();
    // The factor turns radians into degrees. The angle is measured from the z axis toward x, so a
    // point straight along positive x gives 90.
    const float angle =
        std::atan2(lookAtPosition.x - position.x, lookAtPosition.z - position.z) * 57.29578f;
    const Engine::Quaternion target = Engine::Quaternion::AngleAxis(angle, Engine::Vector3::Back());
    // Covers only a fraction of the turn per call: a rotateSpeed of 5 and a 0.02 second frame give
    // 0.1, so it takes repeated calls to come round.
    GetTransform().SetRotation(Engine::Quaternion::Slerp(GetTransform().Rotation(), target,
                                                         rotateSpeed * Time().DeltaTime()));
}

}  // namespace Tycoon
