/*
 * Checks how a StopChecker holds cars and lets them go again, with a TestStation on the same
 * object doing the timed work. A car handed to TriggerStop is flagged to stop at once; CheckStart
 * later turns true while the station counts, and the release clears the flag, turns CheckStart
 * false and sets "Open". Three tests call TriggerStop directly, while the last moves physics
 * bodies into a trigger box. Game time advances just when a test runs the scene, so each
 * expectation belongs to a definite moment.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/scene.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/animator.hpp"
#include "tests/traffic/traffic_fixtures.hpp"
#include "traffic/road_kit/test_station.hpp"
#include "traffic/stop_checker.hpp"

namespace TrafficSimulation {
namespace {

using Engine::Scene;
using Testing::StandInCar;
using Tycoon::EStepState;

// The pointers are set by MakeStation and refer to components that belong to the scene, so a
// Station is usable while that scene lives. checkStart pairs each reported value with the game
// time it arrived.
struct Station {
    StopChecker* checker;
    TestStation* station;
    Engine::Animator* animator;
    std::vector<std::pair<double, bool>> checkStart;
};

// A checker whose owning station counts whole seconds up to StopTime.
void MakeStation(Scene& scene, Station& s, float stopTime) {
    Engine::SceneObject& object = scene.CreateObject("station");
    s.animator = &object.AddComponent<Engine::Animator>();
    s.checker = &object.AddComponent<StopChecker>();
    s.checker->StopTime = stopTime;
    s.checker->_Animatior = s.animator;
    s.station = &object.AddComponent<TestStation>();
    s.station->checker = s.checker;
}

// The callback keeps a reference to s, so s must stay in place while the subscription lives.
// Callers declare keep after both the scene and s, which destroys the handles first.
void Record(Scene& scene, Station& s, std::vector<Engine::Subscription>& keep) {
    keep.push_back(s.checker->CheckStart.Subscribe(
        [&scene, &s](bool on) { s.checkStart.emplace_back(scene.Time().TimeSinceStart(), on); }));
}

// Hello: a car driving in is stopped, processed for StopTime seconds and released.
TEST(StopCheckerTest, HelloHoldsACarForItsProcessingTime) {
    Scene scene;
    Station s;
    MakeStation(scene, s, 3);
    std::vector<Engine::Subscription> keep;
    Record(scene, s, keep);
    CarAI& car = StandInCar(scene, 1);
    scene.Start();
    // Arriving at 0.5 s puts the car between two looks of the loop: the next 0.6 s run to 1.1 s,
    // just past the look at 1.0 s.
    scene.RunFor(0.5);

    s.checker->TriggerStop(car.GetSceneObject());
    EXPECT_TRUE(car.hasToStop);
    // The loop looks once a second, so processing starts within a second.
    scene.RunFor(0.6);
    EXPECT_TRUE(s.checker->CheckStart.Value());
    EXPECT_EQ(s.checker->State(), EStepState::START);
    const double started = s.checkStart.back().first;
    EXPECT_NEAR(started, 1.0, 0.02);

    scene.RunFor(3.5);
    EXPECT_FALSE(car.hasToStop);
    ASSERT_EQ(s.checkStart.size(), 3u);  // false at once, true, false
    const double released = s.checkStart.back().first;
    EXPECT_GT(released - started, 2.0);
    EXPECT_LE(released - started, 3.0 + 1.0 / 30);
    EXPECT_TRUE(s.animator->IsTriggerSet("Open"));
    EXPECT_TRUE(s.checker->CheckerUnit.empty());
    EXPECT_EQ(s.station->CarsProcessed(), 1);
}

TEST(StopCheckerTest, CarsAreProcessedInArrivalOrderOneSecondApart) {
    Scene scene;
    Station s;
    MakeStation(scene, s, 2);
    std::vector<Engine::Subscription> keep;
    Record(scene, s, keep);
    CarAI& first = StandInCar(scene, 1, "first");
    CarAI& second = StandInCar(scene, 1, "second");
    scene.Start();
    s.checker->TriggerStop(first.GetSceneObject());
    s.checker->TriggerStop(second.GetSceneObject());

    // Release of the first: the second is still held.
    while (first.hasToStop) {
        // Single frames catch the release on the frame it happens, so the time read after the loop
        // is exact to one frame.
        scene.RunFrame();
    }
    const double firstReleased = scene.Time().TimeSinceStart();
    EXPECT_TRUE(second.hasToStop);
    EXPECT_FALSE(s.checker->CheckStart.Value());

    while (!s.checker->CheckStart.Value()) {
        scene.RunFrame();
    }
    EXPECT_NEAR(scene.Time().TimeSinceStart() - firstReleased, 1.0, 0.02);
    while (second.hasToStop) {
        scene.RunFrame();
    }
    EXPECT_EQ(s.station->CarsProcessed(), 2);
}

TEST(StopCheckerTest, ClearCheckWithNobodyHeldChangesNothingVisible) {
    Scene scene;
    Station s;
    MakeStation(scene, s, 2);
    CarAI& car = StandInCar(scene, 1);
    scene.Start();
    s.checker->ClearCheck();
    scene.RunFor(1.5);
    EXPECT_FALSE(s.checker->CheckStart.Value());
    EXPECT_FALSE(s.animator->IsTriggerSet("Open"));

    // The next car is processed as usual, not released at once.
    s.checker->TriggerStop(car.GetSceneObject());
    // One second is long enough for the next look to come whatever the loop's phase, yet shorter
    // than the StopTime of 2, so the car must still be held.
    scene.RunFor(1.0);
    EXPECT_TRUE(s.checker->CheckStart.Value());
    EXPECT_TRUE(car.hasToStop);
}

// Through the physics: tagged bodies are held when they carry a CarAI, and every tagged
// body that leaves sets "Close".
TEST(StopCheckerTest, TriggerHoldsTaggedCarsAndClosesBehindEveryTaggedBody) {
    Scene scene;
    Station s;
    MakeStation(scene, s, 30);
    Engine::SceneObject& zone = s.checker->GetSceneObject();
    auto& box = zone.AddComponent<Engine::BoxCollider>();
    box.isTrigger = true;
    box.size = {4, 4, 1};

    // The zone spans z from -0.5 to 0.5. A unit box sent from z = -5 at speed 10 touches it after
    // 0.4 s and is clear of it after 0.6 s, so a run of 1.5 s covers both entering and leaving.
    auto mover = [&scene](const char* tag, float z) -> Engine::SceneObject& {
        Engine::SceneObject& object = scene.CreateObject(tag);
        object.SetTag(tag);
        Testing::MakeMovingBody(object, {0, 0, z}, {0, 0, 10});
        return object;
    };
    mover("Box", -5);
    scene.RunFor(1.5);
    EXPECT_FALSE(s.animator->IsTriggerSet("Close"));

    Engine::SceneObject& plain = mover("AutonomousVehicle", -5);
    scene.RunFor(1.5);
    EXPECT_TRUE(s.animator->IsTriggerSet("Close"));
    EXPECT_TRUE(s.checker->CheckerUnit.empty());
    (void)plain;

    CarAI& car = StandInCar(scene, 1);
    Testing::MakeMovingBody(car.GetSceneObject(), {0, 0, -1}, {});
    scene.RunFor(0.1);
    ASSERT_EQ(s.checker->CheckerUnit.size(), 1u);
    EXPECT_TRUE(car.hasToStop);
}

}  // namespace
}  // namespace TrafficSimulation
