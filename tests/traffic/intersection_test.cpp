#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/scene.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/light.hpp"
#include "tests/traffic/traffic_fixtures.hpp"
#include "traffic/intersection.hpp"
#include "traffic/red_light_status.hpp"

namespace TrafficSimulation {
namespace {

using Engine::Scene;
using Testing::MakeMovingBody;
using Testing::MakeSegment;
using Testing::StandInCar;

Intersection& MakeIntersection(Scene& scene, IntersectionType type) {
    auto& intersection = scene.CreateObject("intersection").AddComponent<Intersection>();
    intersection.intersectionType = type;
    return intersection;
}

// Hello: a STOP intersection lets the first car in, holds the second until the first
// has left.
TEST(IntersectionTest, HelloStopIntersectionTakesOneCarAtATime) {
    Scene scene;
    Intersection& stop = MakeIntersection(scene, IntersectionType::STOP);
    CarAI& first = StandInCar(scene, 1, "first");
    CarAI& second = StandInCar(scene, 1, "second");
    scene.Start();

    stop.TriggerStop(first.GetSceneObject());
    EXPECT_FALSE(first.hasToStop);
    stop.TriggerStop(second.GetSceneObject());
    EXPECT_TRUE(second.hasToStop);

    stop.ExitStop(first.GetSceneObject());
    EXPECT_FALSE(second.hasToStop);
    // The released car stays at the head of the queue until it leaves itself.
    ASSERT_EQ(stop.VehiclesQueue().size(), 1u);
    CarAI& third = StandInCar(scene, 3, "third");
    stop.TriggerStop(third.GetSceneObject());
    EXPECT_TRUE(third.hasToStop);
    stop.ExitStop(second.GetSceneObject());
    EXPECT_FALSE(third.hasToStop);
}

TEST(IntersectionTest, PriorityCarsNeverWaitAndReleaseTheQueueWhenTheyLeave) {
    Scene scene;
    Intersection& stop = MakeIntersection(scene, IntersectionType::STOP);
    Segment& main = MakeSegment(scene, 2);
    stop.prioritySegments.emplace_back(main);
    CarAI& side = StandInCar(scene, 1, "side");
    CarAI& waiting = StandInCar(scene, 3, "waiting");
    CarAI& priority = StandInCar(scene, 2, "priority");
    CarAI& another = StandInCar(scene, 2, "another");
    scene.Start();

    stop.TriggerStop(side.GetSceneObject());
    stop.TriggerStop(waiting.GetSceneObject());
    ASSERT_TRUE(waiting.hasToStop);
    // A full queue does not hold a car on the priority segment.
    stop.TriggerStop(priority.GetSceneObject());
    stop.TriggerStop(another.GetSceneObject());
    EXPECT_FALSE(priority.hasToStop);
    EXPECT_FALSE(another.hasToStop);
    EXPECT_TRUE(stop.IsOnPrioritySegment(priority));
    EXPECT_FALSE(stop.IsOnPrioritySegment(side));

    stop.ExitStop(side.GetSceneObject());
    stop.ExitStop(priority.GetSceneObject());
    EXPECT_TRUE(waiting.hasToStop);  // another priority car is still inside
    stop.ExitStop(another.GetSceneObject());
    EXPECT_FALSE(waiting.hasToStop);
    // Leaving twice, or leaving without having come, changes nothing.
    stop.ExitStop(another.GetSceneObject());
    EXPECT_EQ(stop.VehiclesQueue().size(), 1u);
    EXPECT_TRUE(stop.VehiclesInIntersection().empty());
}

// With the default durations: group 1 is red from the start, turns green at 8 s and its
// cars move at 10 s; group 2 turns green at 16 s and its cars move at 18 s.
TEST(IntersectionTest, TrafficLightTiming) {
    Scene scene;
    Intersection& light = MakeIntersection(scene, IntersectionType::TRAFFIC_LIGHT);
    Segment& north = MakeSegment(scene, 4);
    Segment& east = MakeSegment(scene, 7);
    light.lightsNbr1.emplace_back(north);
    light.lightsNbr2.emplace_back(east);
    CarAI& northCar = StandInCar(scene, 4, "north");
    CarAI& eastCar = StandInCar(scene, 7, "east");
    CarAI& elsewhere = StandInCar(scene, 9, "elsewhere");
    scene.Start();

    EXPECT_EQ(light.curLightRed, 1);
    light.TriggerLight(northCar.GetSceneObject());
    light.TriggerLight(eastCar.GetSceneObject());
    light.TriggerLight(elsewhere.GetSceneObject());
    EXPECT_TRUE(northCar.hasToStop);
    EXPECT_FALSE(eastCar.hasToStop);
    EXPECT_FALSE(elsewhere.hasToStop);
    ASSERT_EQ(light.VehiclesQueue().size(), 1u);

    struct Moment {
        double at;
        int red;
        bool northStopped;
    };
    const std::vector<Moment> moments = {
        {7.9, 1, true}, {8.1, 2, true}, {9.9, 2, true}, {10.1, 2, false}};
    for (const Moment& m : moments) {
        scene.RunFor(m.at - scene.Time().TimeSinceStart());
        EXPECT_EQ(light.curLightRed, m.red) << "at " << m.at;
        EXPECT_EQ(northCar.hasToStop, m.northStopped) << "at " << m.at;
    }
    EXPECT_TRUE(light.VehiclesQueue().empty());

    // Group 2 is red now: its car waits until 18 s.
    light.TriggerLight(eastCar.GetSceneObject());
    EXPECT_TRUE(eastCar.hasToStop);
    scene.RunFor(15.9 - scene.Time().TimeSinceStart());
    EXPECT_TRUE(eastCar.hasToStop);
    scene.RunFor(16.1 - scene.Time().TimeSinceStart());
    EXPECT_EQ(light.curLightRed, 1);
    // A car that arrives on the group that just turned green drives straight through.
    light.TriggerLight(elsewhere.GetSceneObject());
    EXPECT_FALSE(elsewhere.hasToStop);
    scene.RunFor(17.9 - scene.Time().TimeSinceStart());
    EXPECT_TRUE(eastCar.hasToStop);
    scene.RunFor(18.1 - scene.Time().TimeSinceStart());
    EXPECT_FALSE(eastCar.hasToStop);

    // Leaving the light clears the flag, whatever set it.
    northCar.hasToStop = true;
    light.ExitLight(northCar.GetSceneObject());
    EXPECT_FALSE(northCar.hasToStop);
}

TEST(IntersectionTest, OnlyTrafficLightsRunATimer) {
    Scene scene;
    Intersection& stop = MakeIntersection(scene, IntersectionType::STOP);
    Intersection& curve = MakeIntersection(scene, IntersectionType::Curve);
    scene.Start();
    EXPECT_FALSE(stop.IsInvoking());
    EXPECT_FALSE(curve.IsInvoking());
    scene.RunFor(20);
    EXPECT_EQ(stop.curLightRed, 1);
}

TEST(IntersectionTest, CurveLetsOneCarThroughAtATimeInArrivalOrder) {
    Scene scene;
    Intersection& curve = MakeIntersection(scene, IntersectionType::Curve);
    CarAI& a = StandInCar(scene, 5, "a");
    CarAI& b = StandInCar(scene, 5, "b");
    CarAI& c = StandInCar(scene, 5, "c");
    scene.Start();

    for (CarAI* car : {&a, &b, &c}) {
        curve.TriggerCurveAdd(car->GetSceneObject());
    }
    EXPECT_FALSE(a.hasToStop);
    EXPECT_TRUE(b.hasToStop);
    EXPECT_TRUE(c.hasToStop);
    curve.TriggerCurveDelete(a.GetSceneObject());
    EXPECT_FALSE(b.hasToStop);
    EXPECT_TRUE(c.hasToStop);
    curve.TriggerCurveDelete(b.GetSceneObject());
    EXPECT_FALSE(c.hasToStop);
    curve.TriggerCurveDelete(c.GetSceneObject());
    EXPECT_TRUE(curve.CarAIs().empty());
}

TEST(IntersectionTest, LampShowsItsGroupRedOrGreenFromTheSwitchOn) {
    Scene scene;
    Intersection& light = MakeIntersection(scene, IntersectionType::TRAFFIC_LIGHT);
    std::vector<Engine::Light*> bulbs;
    for (int group : {1, 2}) {
        Engine::SceneObject& lamp = scene.CreateObject("lamp");
        auto& status = lamp.AddComponent<RedLightStatus>();
        status.lightGroupId = group;
        status.intersection = &light;
        bulbs.push_back(&scene.CreateObject("bulb", &lamp).AddComponent<Engine::Light>());
    }
    scene.RunFrame();
    EXPECT_EQ(bulbs[0]->color, Engine::Color(1, 0, 0));
    EXPECT_EQ(bulbs[1]->color, Engine::Color(0, 1, 0));
    scene.RunFor(7.9);
    EXPECT_EQ(bulbs[0]->color, Engine::Color(1, 0, 0));
    // The lamps follow the switch at once, before the waiting cars are released.
    scene.RunFor(0.2);
    EXPECT_EQ(bulbs[0]->color, Engine::Color(0, 1, 0));
    EXPECT_EQ(bulbs[1]->color, Engine::Color(1, 0, 0));
}

// Through the physics: a car body driving into the trigger is dispatched by its tag.
TEST(IntersectionTest, TriggerContactsReachTheRuleOfTheKind) {
    Scene scene;
    Engine::SceneObject& zone = scene.CreateObject("curve");
    auto& box = zone.AddComponent<Engine::BoxCollider>();
    box.isTrigger = true;
    box.size = {4, 4, 4};
    auto& curve = zone.AddComponent<Intersection>();
    curve.intersectionType = IntersectionType::Curve;

    std::vector<CarAI*> cars;
    for (const char* tag : {"AutonomousVehicle", "AutonomousVehicle", "Box"}) {
        CarAI& car = StandInCar(scene, 5);
        car.GetSceneObject().SetTag(tag);
        MakeMovingBody(car.GetSceneObject(),
                       {0, 0, -10.0f - 3.0f * static_cast<float>(cars.size())}, {0, 0, 10});
        cars.push_back(&car);
    }
    scene.RunFor(1.1);  // the first car is inside, the second arrives
    EXPECT_EQ(curve.CarAIs().size(), 2u);
    EXPECT_TRUE(cars[1]->hasToStop);
    scene.RunFor(0.3);  // the first car has left; the untagged body comes in unseen
    EXPECT_FALSE(cars[1]->hasToStop);
    EXPECT_EQ(curve.CarAIs().size(), 1u);
    scene.RunFor(1.5);
    EXPECT_TRUE(curve.CarAIs().empty());
}

}  // namespace
}  // namespace TrafficSimulation
