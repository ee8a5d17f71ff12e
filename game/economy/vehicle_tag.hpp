#pragma once

#include <string_view>

#include "platform/physics/collider.hpp"

namespace Tycoon {

// The tag (and physics layer) of the cars; the game's triggers react to nothing else.
inline constexpr std::string_view kVehicleTag = "AutonomousVehicle";

inline bool IsVehicle(const Engine::Collider& collider) {
    return collider.GetSceneObject().CompareTag(kVehicleTag);
}

}  // namespace Tycoon
