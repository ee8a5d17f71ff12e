/*
 * Checks the watch that notices when cars stop reaching the end of a road. The first tests feed a
 * StallWatch made-up times in seconds; Check reports a stall and TripCompleted a recovery, each
 * with a message only when the state changes. The last two run the test road in a scene with a
 * fixed seed and look for the same phrases in the log.
 */
#include "traffic/stall_watch.hpp"

#include <gtest/gtest.h>

#include "platform/core/scene.hpp"
#include "tests/support/log_capture.hpp"
#include "traffic/road_kit/test_road.hpp"

namespace TrafficSimulation {
namespace {

constexpr const char* kStuck = "the traffic is stuck";
constexpr const char* kAgain = "cars reach the end of the road again";

TEST(StallWatchTest, ARoadNobodySetOutOnNeverStalls) {
    StallWatch watch(300.0);
    EXPECT_FALSE(watch.Check(10000.0, 0));
}

TEST(StallWatchTest, AQuietRoadIsToldOnceAndItsRecoveryOnce) {
    StallWatch watch(300.0);
    watch.TripStarted(100.0);
    EXPECT_FALSE(watch.Check(399.0, 3));
    // The limit is inclusive: 400 - 100 is exactly 300 seconds.
    const auto stuck = watch.Check(400.0, 3);
    ASSERT_TRUE(stuck);
    EXPECT_EQ(*stuck,
              "road: no car has reached the end of the road for 5 minutes (3 cars on the road); "
              "the traffic is stuck");
    EXPECT_FALSE(watch.Check(2000.0, 3));
    const auto again = watch.TripCompleted(2020.0);
    ASSERT_TRUE(again);
    // No trip had ended before, so the quiet time counts from the first start: 2020 - 100 = 1920
    // seconds, or 32 minutes.
    EXPECT_EQ(*again, "road: cars reach the end of the road again, after 32 minutes without any");
    EXPECT_FALSE(watch.Stalled());
    EXPECT_FALSE(watch.TripCompleted(2030.0));
}

TEST(StallWatchTest, EachTripThatEndsStartsTheQuietTimeAgain) {
    StallWatch watch(300.0);
    watch.TripStarted(0.0);
    for (double now = 200.0; now < 3000.0; now += 200.0) {
        EXPECT_FALSE(watch.TripCompleted(now));
        // At 499 s the start is long past the limit, but the trip that ended at 200 s is only 299
        // seconds old.
        EXPECT_FALSE(watch.Check(now + 299.0, 1)) << now;
    }
}

// A road expected to serve slowly may stay quiet for four of its car intervals, never for
// less than the watch's own quiet time.
TEST(StallWatchTest, ASlowRoadByDesignMayStayQuietForFourOfItsCarIntervals) {
    StallWatch watch(300.0);
    watch.TripStarted(0.0);
    watch.ExpectCarsPerMinute(0.5);
    // Half a car a minute is one every 120 seconds, and 4 * 120 = 480.
    EXPECT_DOUBLE_EQ(watch.QuietSeconds(), 480.0);
    EXPECT_FALSE(watch.Check(479.0, 4));
    EXPECT_TRUE(watch.Check(480.0, 4));
    watch.ExpectCarsPerMinute(6.0);
    // Six a minute gives 4 * 10 = 40 seconds, so the watch's own 300 wins; a rate of zero falls
    // back to it too.
    EXPECT_DOUBLE_EQ(watch.QuietSeconds(), 300.0);
    watch.ExpectCarsPerMinute(0.0);
    EXPECT_DOUBLE_EQ(watch.QuietSeconds(), 300.0);
}

// Stations that hold their cars for ever stop the road: it says so in the log, and once
// the stations let the cars go again it says that too.
TEST(StallWatchTest, TheTestRoadWarnsWhenItsStationsHoldEveryCar) {
    Engine::Testing::LogCapture log;
    Engine::Scene scene;
    scene.Random().Seed(4);
    TestRoadOptions options;
    // Far longer than the whole run, so no held car is released by waiting.
    options.stationStopTime = 1e6f;
    const TestRoad road = BuildTestRoad(scene, options);
    scene.Start();
    scene.RunFor(290);
    EXPECT_FALSE(log.Contains(kStuck));
    scene.RunFor(30);
    EXPECT_TRUE(log.Contains(kStuck));
    EXPECT_EQ(road.traffic->TripsCompleted(), 0);
    EXPECT_GT(road.traffic->CarsOnRoad(), 3);

    for (StopChecker* checker : road.checkers) {
        checker->StopTime = 3.0f;
    }
    scene.RunFor(120);
    EXPECT_TRUE(log.Contains(kAgain));
    EXPECT_GT(road.traffic->TripsCompleted(), 0);
}

TEST(StallWatchTest, AFlowingRoadGivesNoWarning) {
    Engine::Testing::LogCapture log;
    Engine::Scene scene;
    scene.Random().Seed(4);
    const TestRoad road = BuildTestRoad(scene);
    scene.Start();
    scene.RunFor(420);
    EXPECT_FALSE(log.Contains(kStuck));
    EXPECT_GT(road.traffic->TripsCompleted(), 30);
    EXPECT_EQ(road.traffic->CarsOnRoad(), road.spawner->CarsOnRoad());
}

}  // namespace
}  // namespace TrafficSimulation
