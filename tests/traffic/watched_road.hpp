#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/core/scene.hpp"
#include "traffic/road_kit/road_monitor.hpp"
#include "traffic/road_kit/test_road.hpp"

namespace TrafficSimulation::Testing {

// The test road with a monitor on it, seeded and started.
inline RoadMonitor& BuildWatchedRoad(Engine::Scene& scene, std::uint32_t seed) {
    scene.Random().Seed(seed);
    const TestRoad road = BuildTestRoad(scene);
    auto& monitor = road.root->AddComponent<RoadMonitor>();
    monitor.road = road;
    scene.Start();
    return monitor;
}

// What a run of steady traffic must show after `minutes` game minutes.
inline void ExpectTrafficFlowedSafely(const RoadStats& stats, int minutes) {
    // Every car that started a trip finished it or is still on the road.
    EXPECT_EQ(stats.tripsLost, 0);
    EXPECT_EQ(stats.tripsStarted, stats.tripsCompleted + stats.carsOnRoad);
    // The first trips take most of a minute; from then on about ten a minute end.
    EXPECT_GT(stats.tripsCompleted, 9 * (minutes - 1));
    // ... and none stood for a minute without reaching its next waypoint.
    EXPECT_LT(stats.longestStall, 60.0);
    // No two cars' bodies ever touched.
    EXPECT_EQ(stats.contacts, 0);
    // No car flipped, tipped or sank: the bodies ride at about 0.25 m on their wheels.
    EXPECT_GT(stats.leastUpright, 0.98f);
    EXPECT_GT(stats.lowestBody, 0.15f);
    EXPECT_LT(stats.highestBody, 0.45f);
    // Every station held each car it processed until it released it.
    EXPECT_EQ(stats.heldCarMoved, 0);
    for (int lane = 0; lane < 3; ++lane) {
        EXPECT_GT(stats.stationsProcessed[lane], minutes) << "station " << lane;
    }
}

}  // namespace TrafficSimulation::Testing
