// Cars drive the whole road of the game: spawned at the start, through one station of
// each office, over the merges, U-turns and the crossing, out through the exit.
#include "app/assembly/game_road.hpp"

#include <gtest/gtest.h>

#include <optional>

#include "game/economy/create_car.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics_system.hpp"
#include "platform/physics/rigid_body.hpp"
#include "tests/app/assembly/game_road_rig.hpp"
#include "tests/game/economy/economy_test.hpp"
#include "traffic/car_ai.hpp"
#include "traffic/road_kit/unsteady_frames.hpp"

namespace {

using namespace Tycoon::Scene;

class GameRoadTest : public Tycoon::Testing::EconomyTest {
protected:
    void Build(bool allStationsOpen, float stopTime) {
        rig.emplace(scene, allStationsOpen, stopTime);
        scene.Start();
        rig->road.spawner->Create();
    }

    // The lowest any car body has been; a car off the slabs falls.
    float LowestCar() const {
        float lowest = 100.0f;
        for (auto* car : scene.FindComponents<TrafficSimulation::CarAI>()) {
            lowest = std::min(lowest, car->GetTransform().Position().y);
        }
        return lowest;
    }

    std::optional<Tycoon::Scene::Testing::GameRoadRig> rig;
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
        const int processed = rig->stations[static_cast<size_t>(i)]->CarsProcessed();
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
        EXPECT_GE(rig->stations[static_cast<size_t>(i)]->CarsProcessed(), 3) << "station " << i + 1;
    }
    EXPECT_GE(Record().Car.Value(), 20);
}

// The frame lengths of a window drawn in software, while physics keeps its fixed step: the
// cars keep their distance, stay on their wheels and keep leaving through the exit.
TEST_F(GameRoadTest, CarsKeepApartUnderUnsteadyFrames) {
    constexpr int kMinutes = TYCOON_UNSTEADY_MINUTES;
    constexpr std::uint32_t kSeed = 3;
    scene.Random().Seed(kSeed);
    Build(true, 4.0f);
    int contacts = 0;
    const Engine::Subscription touches = Engine::PhysicsSystem::Of(scene).OnBodiesTouched(
        [&contacts](Engine::Collider& a, Engine::Collider& b) {
            using TrafficSimulation::CarAI;
            if (a.GetSceneObject().GetComponentInParents<CarAI>() != nullptr &&
                b.GetSceneObject().GetComponentInParents<CarAI>() != nullptr) {
                ++contacts;
            }
        });
    TrafficSimulation::UnsteadyFrames frames(kSeed);
    float lowest = 100.0f;
    float leastUpright = 1.0f;
    int servedBefore = 0;
    for (int minute = 1; minute <= kMinutes; ++minute) {
        const double end = 60.0 * minute;
        while (scene.Time().TimeSinceStart() < end) {
            scene.RunFrame(frames.Next());
            lowest = std::min(lowest, LowestCar());
            for (auto* car : scene.FindComponents<TrafficSimulation::CarAI>()) {
                leastUpright = std::min(leastUpright, car->GetTransform().Up().y);
            }
        }
        if (minute > 2) {
            EXPECT_GT(Record().Car.Value(), servedBefore) << "minute " << minute;
        }
        servedBefore = Record().Car.Value();
    }
    EXPECT_EQ(contacts, 0) << "contacts between two cars' bodies";
    EXPECT_GT(leastUpright, 0.98f) << "a car tipped";
    EXPECT_GT(lowest, -1.0f) << "a car fell off the road";
}

}  // namespace
