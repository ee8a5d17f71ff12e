#pragma once

#include <string_view>

#include "platform/core/scene_object.hpp"
#include "platform/physics/collider.hpp"

namespace TrafficSimulation {

// The tag and the physics layer of the cars; the road's triggers react to nothing else.
inline constexpr std::string_view kAutonomousVehicle = "AutonomousVehicle";

inline bool IsAutonomousVehicle(const Engine::Collider& collider) {
    return collider.GetSceneObject().CompareTag(kAutonomousVehicle);
}

}  // namespace TrafficSimulation
