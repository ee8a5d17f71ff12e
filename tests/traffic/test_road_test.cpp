/*
 * Runs the whole test road for minutes of game time and judges it by the monitor's counters, by a
 * comparison of two runs, and by the spawner's car count. BuildWatchedRoad seeds the scene before
 * building and starting it, so the first two tests go straight to running frames; the third builds
 * its road with its own options and starts the scene itself.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "platform/core/scene.hpp"
#include "tests/traffic/watched_road.hpp"
#include "traffic/road_kit/road_monitor.hpp"
#include "traffic/road_kit/test_road.hpp"
#include "util/master_pool.hpp"

namespace TrafficSimulation {
namespace {

using Engine::Scene;
using Testing::BuildWatchedRoad;
using Testing::ExpectTrafficFlowedSafely;

// Ten game minutes of steady traffic on the test road.
TEST(TestRoadTest, TenMinutesOfTrafficFlowSafely) {
    Scene scene;
    RoadMonitor& monitor = BuildWatchedRoad(scene, 7);
    // A reference, not a copy: the loop reads counters that the monitor keeps updating.
    const RoadStats& stats = monitor.Stats();
    int completedBefore = 0;
    for (int minute = 1; minute <= 10; ++minute) {
        scene.RunFor(60);
        // The road keeps flowing: cars finish their trips every minute.
        if (minute > 1) {
            EXPECT_GT(stats.tripsCompleted, completedBefore) << "minute " << minute;
        }
        completedBefore = stats.tripsCompleted;
    }
    std::ostringstream summary;
    monitor.PrintSummary(summary);
    SCOPED_TRACE(summary.str());

    ExpectTrafficFlowedSafely(stats, 10);
}

TEST(TestRoadTest, TheSameSeedGivesTheSameRun) {
    Scene first;
    Scene second;
    RoadMonitor& a = BuildWatchedRoad(first, 3);
    RoadMonitor& b = BuildWatchedRoad(second, 3);
    for (int frame = 0; frame < 60 * 60; ++frame) {
        first.RunFrame();
        second.RunFrame();
    }
    std::ostringstream left;
    std::ostringstream right;
    a.PrintSummary(left);
    b.PrintSummary(right);
    EXPECT_EQ(left.str(), right.str());
    const auto carsA = Utilities::MasterPool::GetSpawned(a.road.carTemplate);
    const auto carsB = Utilities::MasterPool::GetSpawned(b.road.carTemplate);
    // Must be an ASSERT, since the loop below indexes carsB by the size of carsA. Cars are paired
    // by their place in the pool's list, so the order of spawning has to match too.
    ASSERT_EQ(carsA.size(), carsB.size());
    for (std::size_t i = 0; i < carsA.size(); ++i) {
        EXPECT_EQ(carsA[i]->GetTransform().Position(), carsB[i]->GetTransform().Position());
    }
}

TEST(TestRoadTest, ACarCapKeepsTheRoadAtThatManyCars) {
    Scene scene;
    TestRoadOptions options;
    options.maxCars = 5;
    const TestRoad road = BuildTestRoad(scene, options);
    scene.Start();
    scene.RunFor(40);
    // Equality checks both sides: 40 s suffice to reach the cap, and it is not exceeded.
    EXPECT_EQ(road.spawner->CarsOnRoad(), 5);
}

}  // namespace
}  // namespace TrafficSimulation
