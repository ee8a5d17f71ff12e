/*
 * Keeps one car table per scene, created on the first request, and finds a car by walking up the
 * parent chain.
 */
#include "traffic/car_registry.hpp"

#include "platform/core/transform.hpp"

namespace TrafficSimulation {

CarRegistry& CarRegistry::Of(Engine::Scene& scene) {
    if (CarRegistry* existing = scene.GetService<CarRegistry>()) {
        return *existing;
    }
    return scene.SetService<CarRegistry>();
}

CarAI* CarRegistry::Find(const Engine::SceneObject& object) const {
    // Starts at the object itself, so a wheel's hit climbs to its car.
    for (const Engine::Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent()) {
        if (const auto found = cars_.find(&t->GetSceneObject()); found != cars_.end()) {
            return found->second;
        }
    }
    return nullptr;
}

}  // namespace TrafficSimulation
