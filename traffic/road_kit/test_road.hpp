#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/scene.hpp"
#include "platform/core/vector3.hpp"
#include "platform/physics/collider.hpp"
#include "traffic/intersection.hpp"
#include "traffic/red_light_status.hpp"
#include "traffic/road_kit/car_spawner.hpp"
#include "traffic/road_kit/car_template.hpp"
#include "traffic/road_kit/road_builder.hpp"
#include "traffic/road_kit/sample_road_layout.hpp"
#include "traffic/road_kit/test_station.hpp"
#include "traffic/stop_checker.hpp"
#include "traffic/traffic_system.hpp"

namespace TrafficSimulation {

struct TestRoadOptions {
    // Where the road starts; it runs along +z, then turns right toward +x.
    Engine::Vector3 origin;
    // Seconds each station holds a car.
    float stationStopTime = 6.0f;
    // Cars on the road at once (0: as many as the spawner can start).
    std::int32_t maxCars = 0;
    CarSettings car;
};

// What BuildTestRoad made, for drawing it, watching it and reusing its pieces.
struct TestRoad {
    Engine::SceneObject* root = nullptr;
    TrafficSystem* traffic = nullptr;
    std::array<Segment*, kTestRoadSegmentCount> segments{};
    // Left, main and right station.
    std::array<StopChecker*, 3> checkers{};
    std::array<TestStation*, 3> stations{};
    // A curve-type intersection over the fan of lanes after the start.
    Intersection* fork = nullptr;
    Intersection* merge = nullptr;
    Intersection* light = nullptr;
    Intersection* curve = nullptr;
    // The main road's lamp (group 1) and the cross street's (group 2).
    std::array<RedLightStatus*, 2> lamps{};
    // The road slabs: box colliders on the layer "Road", below the scene's walkable surface.
    std::vector<Engine::BoxCollider*> slabs;
    Engine::SceneObject* carTemplate = nullptr;
    CarSpawner* spawner = nullptr;
};

// Builds the sample road (SampleRoadLayout) into the scene with a stand-in station on each
// stop checker, a car template and a spawner. Several roads can share a scene; their slabs
// all go below one NavMeshSurface.
TestRoad BuildTestRoad(Engine::Scene& scene, const TestRoadOptions& options = {});

}  // namespace TrafficSimulation
