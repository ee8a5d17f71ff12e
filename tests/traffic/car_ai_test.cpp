#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/core/scene.hpp"
#include "platform/nav/nav_mesh_surface.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics_layers.hpp"
#include "platform/physics/rigid_body.hpp"
#include "tests/support/statics.hpp"
#include "tests/traffic/traffic_fixtures.hpp"
#include "traffic/car_ai.hpp"
#include "traffic/road_kit/car_template.hpp"
#include "traffic/road_kit/test_road.hpp"
#include "traffic/traffic_system.hpp"
#include "traffic/vehicle_physics.hpp"
#include "traffic/waypoint.hpp"
#include "util/master_pool.hpp"

namespace TrafficSimulation {
namespace {

using Engine::Scene;
using Engine::SceneObject;
using Engine::Vector3;
using Testing::MakeSegment;
using Utilities::MasterPool;

// The fork choice, on segments that need no geometry.
class ForkTest : public ::testing::Test {
protected:
    void SetUp() override {
        road = &scene.CreateObject("road").AddComponent<TrafficSystem>();
        for (int id = 0; id < 3; ++id) {
            road->segments.emplace_back(MakeSegment(scene, id));
        }
        // Segment 0 forks into 1 and 2, listed in this order, and neither of those leads on.
        road->segments[0]->nextSegments = {road->segments[1], road->segments[2]};
        car = &Testing::StandInCar(scene, 0);
        car->trafficSystem = road;
    }
    Segment& At(int id) { return *road->segments[id]; }

    Scene scene;
    TrafficSystem* road = nullptr;
    CarAI* car = nullptr;
};

TEST_F(ForkTest, TheOpenFollowerWithTheFewestCarsWins) {
    struct Case {
        int countA, countB;
        bool openA, openB;
        int expected, afterA, afterB;
    };
    const Case cases[] = {
        {3, 3, true, true, 1, 4, 3},       // a tie goes to the first listed
        {4, 3, true, true, 2, 4, 4},       // strictly fewer displaces it
        {0, 0, false, true, 2, 0, 1},      // closed ones are skipped
        {0, 0, false, false, 0, 0, 0},     // none open: the trip ends
        {100, 0, true, false, 0, 100, 0},  // a full follower is never picked
        {99, 0, true, false, 1, 100, 0},
    };
    // Each choice moves the car from one count to the other: segment 0 drops from 2 to 1 and the
    // chosen follower gains 1. With none chosen the car still leaves segment 0, and the result is
    // 0.
    for (const Case& c : cases) {
        At(0).CurrentCount = 2;
        At(1).CurrentCount = c.countA;
        At(2).CurrentCount = c.countB;
        At(1).Open = c.openA;
        At(2).Open = c.openB;
        car->curSeg = 0;
        EXPECT_EQ(car->GetNextSegmentId(), c.expected) << c.countA << "/" << c.countB;
        EXPECT_EQ(At(0).CurrentCount, 1);
        EXPECT_EQ(At(1).CurrentCount, c.afterA);
        EXPECT_EQ(At(2).CurrentCount, c.afterB);
    }
}

TEST_F(ForkTest, TheEndOfTheRoadEndsTheTripAndTheCountNeverGoesNegative) {
    car->curSeg = 2;
    // Leaving takes one off the count but must not take it below 0, where it starts here.
    At(2).CurrentCount = 0;
    EXPECT_EQ(car->GetNextSegmentId(), 0);
    EXPECT_EQ(At(2).CurrentCount, 0);
    // A follower with id 0 ends the trip too, and is counted all the same.
    At(1).nextSegments = {road->segments[0]};
    At(0).CurrentCount = 0;
    car->curSeg = 1;
    EXPECT_EQ(car->GetNextSegmentId(), 0);
    EXPECT_EQ(At(0).CurrentCount, 1);
}

// A real car on a straight road 300 m long: segment 0 runs north, segment 1 follows it.
class DrivingTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Testing::ResetStatics();
        SceneObject& surface = scene.CreateObject("surface");
        surface.AddComponent<Engine::NavMeshSurface>().walkableLayers =
            Engine::PhysicsLayers::MaskOf(RoadLayer());
        SceneObject& slab = scene.CreateObject("slab", &surface);
        slab.SetLayer(RoadLayer());
        slab.GetTransform().SetPosition({0, -0.5f, 140});
        slab.AddComponent<Engine::BoxCollider>().size = {40, 1, 320};

        road = &scene.CreateObject("road").AddComponent<TrafficSystem>();
        for (int id = 0; id < 2; ++id) {
            Segment& segment = MakeSegment(scene, id);
            for (int i = 0; i < 4; ++i) {
                SceneObject& marker = scene.CreateObject("wp", &segment.GetSceneObject());
                marker.GetTransform().SetPosition(
                    {0, 0, 40.0f + 60.0f * static_cast<float>(id) + 15.0f * static_cast<float>(i)});
                auto& waypoint = marker.AddComponent<Waypoint>();
                waypoint.Refresh(i, &segment);
                segment.waypoints.emplace_back(waypoint);
            }
            road->segments.emplace_back(segment);
        }
        road->segments[0]->nextSegments = {road->segments[1]};
        prefab = &BuildCarTemplate(scene, *road, Engine::PhysicsLayers::MaskOf(RoadLayer()));
        scene.Start();
    }

    CarAI& Spawn(Vector3 at) {
        SceneObject* copy = MasterPool::Spawn(prefab, at, Engine::Quaternion::Identity());
        copy->SetActive(true);
        return *copy->GetComponent<CarAI>();
    }
    static float Speed(const CarAI& car) { return car.GetComponent<Engine::RigidBody>()->Speed(); }

    Scene scene;
    TrafficSystem* road = nullptr;
    SceneObject* prefab = nullptr;
};

TEST_F(DrivingTest, HelloACarDrivesItsSegmentsAtItsTopSpeed) {
    CarAI& car = Spawn({0, 0.3f, 0});
    scene.RunFor(8);
    // At about 10 m/s at most, the car has come no more than 80 m or so, short of the last
    // waypoint of segment 0 at 85 m.
    EXPECT_EQ(car.curSeg, 0);
    const float top = car.InitialTopSpeed();
    EXPECT_GE(top, 30.0f);
    EXPECT_LE(top, 36.0f);
    EXPECT_NEAR(Speed(car) * 3.6f, top, 0.5f);
    EXPECT_NEAR(car.GetTransform().Position().x, 0, 0.2f);
    EXPECT_NEAR(car.GetTransform().Up().y, 1, 1e-3);
    scene.RunFor(8);
    EXPECT_EQ(car.curSeg, 1);
    EXPECT_EQ(road->segments[0]->CurrentCount, 0);
    EXPECT_EQ(road->segments[1]->CurrentCount, 1);
}

TEST_F(DrivingTest, TheStopFlagStopsTheCarInTheSameFrameAndClearingItDrivesOn) {
    CarAI& car = Spawn({0, 0.3f, 0});
    scene.RunFor(6);
    ASSERT_GT(Speed(car), 7.0f);
    car.hasToStop = true;
    scene.RunFrame();
    // One frame takes the car from over 25 km/h to a standstill: it is held, not left to brake.
    EXPECT_LT(Speed(car), 1e-3f);
    EXPECT_EQ(car.carController->Topspeed, 0.0f);
    const Vector3 heldAt = car.GetTransform().Position();
    scene.RunFor(3);
    EXPECT_LT(Vector3::Distance(car.GetTransform().Position(), heldAt), 0.05f);

    car.hasToStop = false;
    scene.RunFor(1);
    // Unlike the stop, setting off is gradual: the speed is still rising after 1 s and within 1
    // km/h of the top after 5 s.
    const float early = Speed(car);
    EXPECT_GT(early, 0.2f);
    scene.RunFor(4);
    EXPECT_GT(Speed(car), early);
    EXPECT_NEAR(Speed(car) * 3.6f, car.InitialTopSpeed(), 1.0f);
}

TEST_F(DrivingTest, RaysAheadFollowOrStopForTheCarInFront) {
    CarAI& car = Spawn({0, 0.3f, 0});
    // The front car's rear is 1.9 m, then 2.5 m, ahead of the ray anchor (bumper + 0.1 m).
    CarAI& ahead = Spawn({0, 0.3f, 6.2f});
    ahead.hasToStop = true;
    car.hasToStop = true;
    scene.RunFor(1);
    // The flag is lowered without running another frame, so the 0 below cannot come from the flag
    // and the car has not moved closer.
    car.hasToStop = false;
    EXPECT_EQ(car.GetCarSpeed(), 0.0f);

    ahead.GetTransform().SetPosition({0, 0.3f, 6.8f});
    scene.RunFor(0.1);
    // A held car has its Topspeed set to 0 as the scene runs, so this value is written after the
    // run and read before the next one. At 2.5 m the car behind takes it over, less 0.005.
    ahead.carController->Topspeed = 20.0f;
    EXPECT_FLOAT_EQ(car.GetCarSpeed(), 20.0f - 0.005f);
    const CarAI::RayHit hit =
        car.CastRay(car.raycastAnchor->Position(), 0, Vector3::Forward(), car.raycastLength);
    EXPECT_EQ(hit.car, &ahead);
    EXPECT_NEAR(hit.distance, 2.5f, 0.05f);

    ahead.GetTransform().SetPosition({0, 0.3f, 30});
    scene.RunFor(0.1);
    EXPECT_FLOAT_EQ(car.GetCarSpeed(), car.InitialTopSpeed());
    // The front car is now some 25 m away, beyond the 5 m of this ray; a distance of -1 stands for
    // no hit.
    EXPECT_EQ(car.CastRay(car.raycastAnchor->Position(), 0, Vector3::Forward(), 5).distance, -1);
}

// Counts a car's comings and goings through a trigger.
class Visits : public Engine::Component {
public:
    int entered = 0;
    int left = 0;

protected:
    void OnTriggerEnter(Engine::Collider&) override { ++entered; }
    void OnTriggerLeave(Engine::Collider&) override { ++left; }
};

// A car stopped at once rocks on its springs unless it is held still; at a trigger's edge
// that read as leaving and entering again, and a STOP intersection then queued a car it had
// let through, behind the cars waiting for it: the road stopped for good.
TEST_F(DrivingTest, AStoppedCarNeitherLeavesNorEntersATriggerUntilItDrivesOn) {
    CarAI& car = Spawn({0, 0.3f, 0});
    scene.RunFor(4);
    // Triggers whose far edge lies within 20 cm of where the car's rear will be when it
    // stops half a second from now at its steady speed, 1 mm apart.
    const float rear = car.GetTransform().Position().z - 2.1f + Speed(car) * 0.5f;
    std::vector<Visits*> triggers;
    for (int i = -200; i <= 200; ++i) {
        SceneObject& object = scene.CreateObject("trigger");
        object.GetTransform().SetPosition({0, 1, rear + static_cast<float>(i) * 1e-3f - 5});
        auto& box = object.AddComponent<Engine::BoxCollider>();
        box.size = {6, 3, 10};
        box.isTrigger = true;
        triggers.push_back(&object.AddComponent<Visits>());
    }
    scene.RunFor(0.5);
    car.hasToStop = true;
    scene.RunFrame();
    struct Count {
        int entered, left;
    };
    std::vector<Count> whenStopped;
    whenStopped.reserve(triggers.size());
    for (const Visits* trigger : triggers) {
        whenStopped.push_back({trigger->entered, trigger->left});
    }
    const Vector3 stoppedAt = car.GetTransform().Position();
    scene.RunFor(60);
    EXPECT_EQ(car.GetTransform().Position(), stoppedAt);
    int inside = 0;
    for (std::size_t i = 0; i < triggers.size(); ++i) {
        EXPECT_EQ(triggers[i]->entered, whenStopped[i].entered) << i;
        EXPECT_EQ(triggers[i]->left, whenStopped[i].left) << i;
        inside += whenStopped[i].entered - whenStopped[i].left;
    }
    // The car stopped across the far edges of the triggers: it had left some, not all.
    EXPECT_GT(inside, 0);
    EXPECT_LT(inside, static_cast<int>(triggers.size()));

    car.hasToStop = false;
    scene.RunFor(3);
    for (const Visits* trigger : triggers) {
        EXPECT_EQ(trigger->left, trigger->entered);
        EXPECT_EQ(trigger->entered, 1);
    }
}

TEST_F(DrivingTest, CarsQueuedBehindAHeldCarRestAndDriveOnWhenItGoes) {
    CarAI& ahead = Spawn({0, 0.3f, 20});
    CarAI& behind = Spawn({0, 0.3f, 0});
    ahead.hasToStop = true;
    scene.RunFor(8);
    EXPECT_TRUE(ahead.GetComponent<Engine::RigidBody>()->Resting());
    EXPECT_TRUE(behind.GetComponent<Engine::RigidBody>()->Resting());
    EXPECT_EQ(behind.carController->Topspeed, 0.0f);

    ahead.hasToStop = false;
    scene.RunFor(4);
    EXPECT_FALSE(behind.GetComponent<Engine::RigidBody>()->Resting());
    EXPECT_GT(Speed(behind), 3.0f);
    EXPECT_GT(Speed(ahead), 3.0f);
}

// Sets the stop flag of a car as it drives into the trigger, as the road's intersections do.
class StopLine : public Engine::Component {
protected:
    void OnTriggerEnter(Engine::Collider& other) override {
        // The collider may sit on a child of the car, so the search goes up through the parents.
        if (CarAI* car = other.GetSceneObject().GetComponentInParents<CarAI>()) {
            car->hasToStop = true;
        }
    }
};

// Physics moves a car in fixed steps however long the frames are; the driver must react as
// often, or a long frame carries it on past the line that stopped it.
TEST_F(DrivingTest, AStopFlagRaisedDuringALongFrameStopsTheCarAtOnce) {
    constexpr float kLine = 40.0f;
    SceneObject& line = scene.CreateObject("stop line");
    line.GetTransform().SetPosition({0, 1, kLine});
    auto& zone = line.AddComponent<Engine::BoxCollider>();
    zone.isTrigger = true;
    zone.size = {8, 2, 0.2f};
    line.AddComponent<StopLine>();
    // Returns how many metres the front of the car ends up past the line after 10 s of scene time,
    // run in frames of the given length.
    const auto pastTheLine = [this](float frame) {
        CarAI& car = Spawn({0, 0.3f, 0});
        // From the second pass on, the pool may hand out the car of the pass before, whose flag
        // may still be raised.
        car.hasToStop = false;
        const double end = scene.Time().TimeSinceStart() + 10;
        while (scene.Time().TimeSinceStart() < end) {
            scene.RunFrame(frame);
        }
        EXPECT_LT(Speed(car), 0.05f) << "frames of " << frame << " s";
        const float front = car.GetTransform().Position().z +
                            0.5f * car.GetComponent<Engine::BoxCollider>()->size.z;
        MasterPool::Recycle(&car.GetSceneObject());
        scene.RunFrame();
        return front - kLine;
    };
    const float atTheFixedStep = pastTheLine(scene.Time().FixedStep());
    EXPECT_GT(atTheFixedStep, 0.0f);
    for (const float frame : {1.0f / 144, 1.0f / 20, 1.0f / 10, 1.0f / 4}) {
        const float past = pastTheLine(frame);
        EXPECT_GT(past, 0.0f) << "frames of " << frame << " s";
        // In a frame of 1/4 s a car at 36 km/h, or 10 m/s, covers 2.5 m, so a driver that acted
        // only once a frame could overshoot by far more than the 0.1 m allowed here.
        EXPECT_LT(past, atTheFixedStep + 0.1f) << "frames of " << frame << " s";
    }
}

TEST_F(DrivingTest, TurnsHalveTheCapRightAlwaysLeftOnlyWhenFast) {
    CarAI& car = Spawn({0, 0.3f, 0});
    // The car is held in place so that its position and heading stay the same while MoveVehicle is
    // called by hand.
    car.hasToStop = true;
    scene.RunFor(1);
    const float top = car.InitialTopSpeed();
    const float sine = 0.3f;
    const float cosine = std::sqrt(1 - sine * sine);
    struct Case {
        float side;
        float previousCap;
        float expected;
    };
    // A left turn is judged by the cap in force before the call: at 30 the new cap is halved, at
    // 15 the full top speed stays. A right turn is halved even at 10.
    const Case cases[] = {
        {1, 30, top * 0.5f}, {1, 10, top * 0.5f}, {-1, 30, top * 0.5f}, {-1, 15, top}};
    Engine::NavMeshAgent& agent = *car.Agent();
    for (const Case& c : cases) {
        agent.SetDestination(agent.GetTransform().Position() +
                             Vector3{c.side * sine, 0, cosine} * 10.0f);
        car.carController->Topspeed = c.previousCap;
        car.MoveVehicle(top);
        EXPECT_FLOAT_EQ(car.carController->Topspeed, c.expected)
            << "side " << c.side << ", previous cap " << c.previousCap;
        EXPECT_TRUE(car.IsCurrentCurve());
    }
    car.MoveVehicle(0);
    EXPECT_EQ(car.carController->Topspeed, 0.0f);
}

TEST_F(DrivingTest, AtTheEndOfTheRoadTheCarGoesBackToThePoolAndStartsAfresh) {
    CarAI& car = Spawn({0, 0.3f, 100});
    scene.RunFrame();  // its first run puts it on segment 0
    // This has to wait for the first run, which would overwrite it. Segment 1 has no follower, so
    // its end is the end of the trip.
    car.curSeg = 1;

    road->segments[1]->CurrentCount = 1;
    scene.RunFor(12);
    // The object lives on in the pool, inactive, which is why car may still be read below.
    EXPECT_FALSE(MasterPool::IsSpawned(&car.GetSceneObject()));
    EXPECT_FALSE(car.GetSceneObject().ActiveSelf());
    EXPECT_EQ(road->segments[1]->CurrentCount, 0);
    const float top = car.InitialTopSpeed();

    // Handed out again, it is the same car, at the start of segment 0, at waypoint 0.
    CarAI* again = nullptr;
    // The pool may hand out other cars first, hence up to five tries.
    for (int i = 0; i < 5 && again != &car; ++i) {
        again = &Spawn({0, 0.3f, 0});
    }
    ASSERT_EQ(again, &car);
    EXPECT_EQ(car.curSeg, 0);
    EXPECT_EQ(car.CurrentWaypoint(), 0);
    // The top speed stays with the car from trip to trip, while segment and waypoint start over.
    EXPECT_EQ(car.InitialTopSpeed(), top);
}

TEST(CarWithoutRoadTest, DoesNothing) {
    Scene scene;
    SceneObject& car = Testing::CarOnOpenGround(scene);
    scene.RunFor(3);
    // Three seconds would be ample to drive off: on a road, a car setting off passes 0.2 m/s
    // within 1 s.
    EXPECT_LT(car.GetComponent<Engine::RigidBody>()->Speed(), 0.05f);
    EXPECT_NEAR(car.GetTransform().Position().z, 0, 0.05f);
}

}  // namespace
}  // namespace TrafficSimulation
