#pragma once

#include <vector>

#include "app/assembly/road_layout.hpp"
#include "platform/core/scene.hpp"
#include "platform/path/path_follower.hpp"

namespace Tycoon::Scene {

// The tap targets of the world and their effects, all hidden until their components
// show them: the drone that loops over the offices (tag "Drone"), the delivery drone that
// flies in straight lines, two sets of delivery boxes (tag "Box") on the grass beside the
// road, the burst where the drone was tapped and the sparkle where a box was.
struct DroneLooks {
    Engine::SceneObject* loopDrone = nullptr;
    Engine::PathFollower* loopPath = nullptr;
    Engine::SceneObject* straightDrone = nullptr;
    Engine::SceneObject* tapEffect = nullptr;
    Engine::SceneObject* boxEffect = nullptr;
    std::vector<Engine::SceneObject*> droneBoxes;
    std::vector<Engine::SceneObject*> flyBoxes;
};

DroneLooks BuildDroneLooks(Engine::Scene& scene, Engine::SceneObject& parent,
                           const RoadLayout& road);

}  // namespace Tycoon::Scene
