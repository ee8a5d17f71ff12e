// The traffic simulation on its test road: a steady stream of cars through the stations,
// the merge, the traffic light and the curve, with a summary of what happened on the road.
#include <ostream>

#include "app/scene_registry.hpp"
#include "platform/core/scene.hpp"
#include "traffic/road_kit/road_monitor.hpp"
#include "traffic/road_kit/test_road.hpp"

namespace {

using TrafficSimulation::RoadMonitor;

void Build(Engine::Scene& scene, const Tycoon::App::RunOptions&) {
    const TrafficSimulation::TestRoad road = TrafficSimulation::BuildTestRoad(scene);
    road.root->AddComponent<RoadMonitor>().road = road;
}

void Summary(Engine::Scene& scene, std::ostream& out) {
    if (const auto* monitor = scene.FindComponent<RoadMonitor>()) {
        monitor->PrintSummary(out);
    }
}

const bool registered = Tycoon::App::RegisterScene(
    {"traffic-demo", "the traffic simulation on its test road", Build, Summary});

}  // namespace
