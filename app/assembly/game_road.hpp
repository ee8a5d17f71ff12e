#pragma once

#include <array>
#include <vector>

#include "app/assembly/road_layout.hpp"
#include "platform/core/scene.hpp"
#include "traffic/intersection.hpp"
#include "traffic/red_light_status.hpp"
#include "traffic/segment.hpp"
#include "traffic/stop_checker.hpp"
#include "traffic/traffic_system.hpp"

namespace Tycoon {
class CreateCar;
class ExitCar;
}  // namespace Tycoon

namespace Tycoon::Scene {

// The road of the game built from its layout (see TrafficSimulation::BuildRoad), with the
// game's spawner at the start, its exit at the end, a lit globe on each lamp and the car
// templates the spawner takes from the pool.
struct GameRoad {
    Engine::SceneObject* root = nullptr;
    TrafficSimulation::TrafficSystem* traffic = nullptr;
    std::vector<TrafficSimulation::Segment*> segments;
    std::array<TrafficSimulation::StopChecker*, kStations> checkers{};
    std::vector<TrafficSimulation::Intersection*> intersections;
    std::vector<TrafficSimulation::RedLightStatus*> lamps;
    CreateCar* spawner = nullptr;
    ExitCar* exit = nullptr;
    std::vector<Engine::SceneObject*> carTemplates;
};

inline constexpr int kCarTemplates = 4;

GameRoad BuildGameRoad(Engine::Scene& scene, const RoadLayout& layout);

}  // namespace Tycoon::Scene
