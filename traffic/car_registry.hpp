#pragma once

#include <unordered_map>

#include "platform/core/scene.hpp"
#include "platform/core/scene_object.hpp"

namespace TrafficSimulation {

class CarAI;

// The scene's cars by the object that carries their CarAI, so that a distance ray's hit
// finds its car without searching components. Cars enter when created and leave when
// destroyed, as GetComponent would see them.
class CarRegistry {
public:
    static CarRegistry& Of(Engine::Scene& scene);

    void Add(CarAI& car, const Engine::SceneObject& object) { cars_[&object] = &car; }
    void Remove(const Engine::SceneObject& object) { cars_.erase(&object); }
    // The car on the object or on its nearest ancestor that has one.
    CarAI* Find(const Engine::SceneObject& object) const;

private:
    std::unordered_map<const Engine::SceneObject*, CarAI*> cars_;
};

}  // namespace TrafficSimulation
