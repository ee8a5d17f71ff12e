/*
 * Looks up the lamp's light once at the start, then recolours it by comparing its own group with
 * the intersection's red group.
 */
#include "traffic/red_light_status.hpp"

#include "platform/core/scene_object.hpp"
#include "platform/log/log.hpp"
#include "traffic/intersection.hpp"

namespace TrafficSimulation {

void RedLightStatus::OnFirstRun() {
    const Engine::Transform& transform = GetTransform();
    if (transform.ChildCount() > 0) {
        pointLight = transform.GetChild(0).GetSceneObject().GetComponent<Engine::Light>();
    }
    if (!pointLight) {
        Engine::Log::Warning("RedLightStatus on '" + GetSceneObject().Name() +
                             "': its first child carries no Light, so the lamp shows nothing");
    }
    // Colours the lamp now instead of waiting for the first OnFrame.
    SetTrafficLightColor();
}

void RedLightStatus::SetTrafficLightColor() {
    Engine::Light* light = pointLight.Get();
    if (light == nullptr || !intersection) {
        return;
    }
    // With curLightRed at 2, a lamp of group 1 turns green and one of group 2 red.
    light->color =
        lightGroupId == intersection->curLightRed ? Engine::Color(1, 0, 0) : Engine::Color(0, 1, 0);
}

}  // namespace TrafficSimulation
