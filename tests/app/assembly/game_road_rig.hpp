#pragma once

#include <array>

#include "app/assembly/game_road.hpp"
#include "game/economy/effect_manager.hpp"
#include "game/economy/exit_car.hpp"
#include "game/economy/exit_title.hpp"
#include "traffic/road_kit/test_station.hpp"

namespace Tycoon::Scene::Testing {

// The game's road with a stand-in station on every stop checker, holding each car for
// `stopTime` seconds; the first station of each office open, or all of them.
struct GameRoadRig {
    GameRoad road;
    std::array<TrafficSimulation::TestStation*, kStations> stations{};

    GameRoadRig(Engine::Scene& scene, bool allStationsOpen, float stopTime)
        : road(BuildGameRoad(scene, GameRoadLayout())) {
        auto& effects = scene.CreateObject("EffectManager").AddComponent<EffectManager>();
        for (auto* car : road.carTemplates) {
            effects.Cars.emplace_back(car);
        }
        road.exit->_ExitTitle = &scene.CreateObject("Exit label").AddComponent<ExitTitle>();
        for (int i = 0; i < kStations; ++i) {
            auto* checker = road.checkers[static_cast<size_t>(i)];
            checker->StopTime = stopTime;
            auto& station =
                checker->GetSceneObject().AddComponent<TrafficSimulation::TestStation>();
            station.checker = checker;
            stations[static_cast<size_t>(i)] = &station;
            road.segments[static_cast<size_t>(
                              GameRoadLayout().stations[static_cast<size_t>(i)].segment)]
                ->Open = allStationsOpen || i % kStationsPerOffice == 0;
        }
    }
};

}  // namespace Tycoon::Scene::Testing
