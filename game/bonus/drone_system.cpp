/*
 * Runs the drone as a loop of delayed calls: ShowDrone reveals it at the shown speed, and a tap
 * leads to HideDrone, which hides it, draws a new path speed and schedules the next ShowDrone.
 * ShowDrone schedules nothing itself, so the loop rests until the drone is tapped. The box timer
 * starts in the first run and is independent of this loop.
 */
#include "game/bonus/drone_system.hpp"

#include <utility>

#include "game/bonus/random_box.hpp"
#include "game/economy/scene_widgets.hpp"
#include "platform/core/scene.hpp"
#include "platform/reactive/interval.hpp"

namespace Tycoon {

DroneSystem::DroneSystem() {
    // Invoke finds these operations by string, so a name changed here must change in its Invoke
    // call too.
    RegisterOperation("ShowDrone", &DroneSystem::ShowDrone);
    RegisterOperation("HideEffect", &DroneSystem::HideEffect);
    RegisterOperation("HideSharkEffect", &DroneSystem::HideSharkEffect);
}

void DroneSystem::Wire(DroneSystemParts parts) {
    static_cast<DroneSystemParts&>(*this) = std::move(parts);
}

void DroneSystem::OnFirstRun() {
    DrawWaitSpeed();
    ScheduleShowDrone();
    Engine::Every(GetScene(), kBoxPeriod)
        .Subscribe([this](std::int64_t) { ShowBox(); })
        .TieTo(*this);
}

void DroneSystem::SetPathSpeed(float speed) {
    if (pathFollower) {
        pathFollower->speed = speed;
    }
}

void DroneSystem::DrawWaitSpeed() {
    // The upper bound is exclusive, hence the + 1: whole speeds from 1 to 49 can be drawn.
    SetPathSpeed(static_cast<float>(Random().Range(kMinWaitSpeed, kMaxWaitSpeed + 1)));
}

void DroneSystem::ScheduleShowDrone() {
    Invoke("ShowDrone", Random().Range(kMinShowDelay, kMaxShowDelay + 1));
}

void DroneSystem::ShowDrone() {
    SetPathSpeed(kShownSpeed);
    Show(_DroneObject, true);
}

void DroneSystem::HideDrone() {
    if (_TapEffect) {
        // Placed first, so the effect starts where the drone was tapped.
        if (_DroneObject) {
            _TapEffect->GetTransform().SetPosition(_DroneObject->GetTransform().Position());
        }
        _TapEffect->SetActive(true);
    }
    Show(_DroneObject, false);
    DrawWaitSpeed();
    // The effect goes after 3 seconds, long before the earliest next ShowDrone at 60.
    Invoke("HideEffect", kTapEffectTime);
    ScheduleShowDrone();
}

void DroneSystem::HideEffect() {
    Show(_TapEffect, false);
}

void DroneSystem::ShowSharkEffect(Engine::Vector3 pos) {
    if (_SharkEffect) {
        _SharkEffect->GetTransform().SetPosition(pos);
        _SharkEffect->SetActive(true);
    }
    Invoke("HideSharkEffect", kBoxEffectTime);
}

void DroneSystem::HideSharkEffect() {
    Show(_SharkEffect, false);
}

void DroneSystem::ShowBox() {
    ShowRandomBox(Random(), _BoxObjects, "DroneSystem.ShowBox");
}

void DroneSystem::PositionChange() {
    Show(_DroneObject, true);
}

}  // namespace Tycoon
