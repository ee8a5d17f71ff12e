/*
 * Builds the sample road into a scene in order of need: the layout's numbers, the road objects
 * made from them, then the stations, car template and spawner that attach to those objects. The
 * returned TestRoad holds plain pointers, so it is usable only while the scene objects live.
 */
#include "traffic/road_kit/test_road.hpp"

#include <algorithm>

#include "platform/physics/physics_layers.hpp"

namespace TrafficSimulation {

TestRoad BuildTestRoad(Engine::Scene& scene, const TestRoadOptions& options) {
    const RoadLayout layout = SampleRoadLayout(options.origin);
    const BuiltRoad built = BuildRoad(scene, layout);
    TestRoad road;
    road.root = built.root;
    road.traffic = built.traffic;
    // The copy checks no bounds; it fits because the sample layout makes exactly
    // kTestRoadSegmentCount segments.
    std::copy(built.segments.begin(), built.segments.end(), road.segments.begin());
    road.slabs = built.slabs;
    for (std::size_t lane = 0; lane < road.checkers.size(); ++lane) {
        StopChecker& checker = *built.checkers[lane];
        checker.StopTime = options.stationStopTime;
        auto& station = checker.GetSceneObject().AddComponent<TestStation>();
        station.checker = &checker;
        road.checkers[lane] = &checker;
        road.stations[lane] = &station;
    }
    // These indices follow the order of the turns in SampleRoadLayout; reordering them there would
    // silently swap the pointers here.
    road.fork = built.intersections[0];
    road.merge = built.intersections[1];
    road.light = built.intersections[2];
    road.curve = built.intersections[3];
    std::copy(built.lamps.begin(), built.lamps.end(), road.lamps.begin());

    road.carTemplate = &BuildCarTemplate(scene, *road.traffic,
                                         Engine::PhysicsLayers::MaskOf(RoadLayer()), options.car);
    road.carTemplate->GetTransform().SetParent(&road.root->GetTransform());
    auto& spawner = built.spawn->AddComponent<CarSpawner>();
    spawner.carTemplate = road.carTemplate;
    spawner.maxCars = options.maxCars;
    spawner.heading = layout.spawnYaw;
    road.spawner = &spawner;
    return road;
}

}  // namespace TrafficSimulation
