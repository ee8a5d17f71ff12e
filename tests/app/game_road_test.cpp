// Cars drive the whole road of the game: spawned at the start, through one station of
// each office, over the merges, U-turns and the crossing, out through the exit.
#include "app/scene/game_road.hpp"

#include <gtest/gtest.h>

#include "game/economy/create_car.hpp"
#include "game/economy/effect_manager.hpp"
#include "game/economy/exit_car.hpp"
#include "game/economy/exit_title.hpp"
#include "platform/physics/rigid_body.hpp"
#include "tests/game/economy/economy_test.hpp"
#include "traffic/car_ai.hpp"
#include "traffic/test_road/test_station.hpp"

namespace {

using namespace Tycoon::Scene;

class GameRoadTest : public Tycoon::Testing::EconomyTest {
protected:
    void Build(bool allStationsOpen, float stopTime) {
        road = BuildGameRoad(scene, GameRoadLayout());
        auto& effects = scene.CreateObject("EffectManager").AddComponent<Tycoon::EffectManager>();
        for (auto* car : road.carTemplates) {
            effects.Cars.emplace_back(car);
        }
        road.exit->_ExitTitle = &scene.CreateObject("Exit label").AddComponent<Tycoon::ExitTitle>();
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
        scene.Start();
        road.spawner->Create();
    }

    // The lowest any car body has been; a car off the slabs falls.
    float LowestCar() const {
        float lowest = 100.0f;
        for (auto* car : scene.FindComponents<TrafficSimulation::CarAI>()) {
            lowest = std::min(lowest, car->GetTransform().Position().y);
        }
        return lowest;
    }

    GameRoad road;
    std::array<TrafficSimulation::TestStation*, kStations> stations{};
};

TEST_F(GameRoadTest, CarsCompleteTripsThroughTheFirstStationOfEachOffice) {
    Build(false, 2.0f);
    float lowest = 100.0f;
    for (int second = 0; second < 240; ++second) {
        scene.RunFor(1.0);
        lowest = std::min(lowest, LowestCar());
    }
    EXPECT_GE(Record().Car.Value(), 10) << "cars that left through the exit";
    EXPECT_GT(Record().Coin.Value(), 0) << "the exit pays for every car";
    for (int i = 0; i < kStations; ++i) {
        const int processed = stations[static_cast<size_t>(i)]->CarsProcessed();
        if (i % kStationsPerOffice == 0) {
            EXPECT_GE(processed, 10) << "station " << i + 1;
        } else {
            EXPECT_EQ(processed, 0) << "closed station " << i + 1;
        }
    }
    EXPECT_GT(lowest, -1.0f) << "a car fell off the road";
}

TEST_F(GameRoadTest, OpenStationsShareTheTrafficOfTheirOffice) {
    // Cars held long enough that a second car reaches a fork while the first lane is busy.
    Build(true, 8.0f);
    scene.RunFor(300.0);
    for (int i = 0; i < kStations; ++i) {
        EXPECT_GE(stations[static_cast<size_t>(i)]->CarsProcessed(), 3) << "station " << i + 1;
    }
    EXPECT_GE(Record().Car.Value(), 20);
}

}  // namespace
