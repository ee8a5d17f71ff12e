#pragma once

#include <vector>

#include "platform/core/scene.hpp"
#include "platform/physics/collider.hpp"
#include "traffic/intersection.hpp"
#include "traffic/red_light_status.hpp"
#include "traffic/road_kit/road_layout.hpp"
#include "traffic/segment.hpp"
#include "traffic/stop_checker.hpp"
#include "traffic/traffic_system.hpp"

namespace TrafficSimulation {

// What BuildRoad made, each list in the order of the layout's.
struct BuiltRoad {
    Engine::SceneObject* root = nullptr;
    TrafficSystem* traffic = nullptr;
    std::vector<Segment*> segments;
    // By station, as the layout's stations list them.
    std::vector<StopChecker*> checkers;
    std::vector<Intersection*> intersections;
    std::vector<RedLightStatus*> lamps;
    // The road slabs: box colliders on the layer "Road", below the scene's walkable surface.
    std::vector<Engine::BoxCollider*> slabs;
    // The spawn area's trigger, at the spawn point; the caller adds the spawner.
    Engine::SceneObject* spawn = nullptr;
    // The exit's trigger, or null for a road without one.
    Engine::SceneObject* exit = nullptr;
};

// The physics layer of the road slabs.
int RoadLayer();

// Builds the road of `layout` into the scene: the traffic system with its segments and
// waypoints, a stop checker across each station lane, the intersections (the traffic light's
// with its lamps), the slabs below the scene's walkable surface (a new one when there is
// none yet, so several roads share one), and the triggers of the spawn area and the exit.
BuiltRoad BuildRoad(Engine::Scene& scene, const RoadLayout& layout);

}  // namespace TrafficSimulation
