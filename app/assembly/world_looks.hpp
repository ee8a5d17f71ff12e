#pragma once

#include "app/assembly/road_layout.hpp"
#include "platform/core/scene.hpp"

namespace Tycoon::Scene {

// The world around the road: grass, the asphalt of every segment with its markings, the
// concrete forecourt of each office with its head office, trees, the spawn garage, the
// exit gate and the poles of the traffic lights.
void BuildWorldLooks(Engine::Scene& scene, Engine::SceneObject& parent, const RoadLayout& road);

}  // namespace Tycoon::Scene
