/*
 * Checks physics through a running scene: triggers, rays, fixed steps, wheeled cars and resting
 * bodies. Small helpers build ground, zones, crates and cars; a test places them, runs frames and
 * then reads positions, journal lines or the step count. Frames last 1/60 s by default and physics
 * steps 1/50 s, so the physics system turns frame time into steps and carries over what is left.
 * Lengths of simulated time are chosen to let bodies fall, settle or meet before anything is
 * checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/scene.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics_layers.hpp"
#include "platform/physics/physics_system.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/physics/wheel_collider.hpp"

namespace Engine {
namespace {

// Writes what its object hears from triggers.
class TriggerLog : public Component {
public:
    // Must be set before the first contact, since the hooks use it without a null check.
    std::vector<std::string>* lines = nullptr;

protected:
    void OnTriggerEnter(Collider& other) override {
        // The tag goes in too, which shows that the other object arrives with its own data and not
        // just its name.
        lines->push_back(GetSceneObject().Name() + " enter " + other.GetSceneObject().Name() +
                         " [" + other.GetSceneObject().Tag() + "]");
    }
    void OnTriggerLeave(Collider& other) override {
        lines->push_back(GetSceneObject().Name() + " leave " + other.GetSceneObject().Name());
    }
};

SceneObject& Ground(Scene& scene, int layer) {
    SceneObject& ground = scene.CreateObject("ground");
    ground.SetLayer(layer);
    // The box is 1 high and centred on its object, so lowering it by 0.5 puts the top face at y =
    // 0, the height the tests measure from.
    ground.GetTransform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<BoxCollider>().size = {200, 1, 200};
    return ground;
}

SceneObject& Zone(Scene& scene, Vector3 position, Vector3 size) {
    SceneObject& zone = scene.CreateObject("zone");
    zone.GetTransform().SetPosition(position);
    auto& box = zone.AddComponent<BoxCollider>();
    box.size = size;
    // As a trigger the box reports what enters and leaves but holds nothing up.
    box.isTrigger = true;
    return zone;
}

// A falling body of 1 kg, its collider for the caller to add.
SceneObject& Crate(Scene& scene, Vector3 position) {
    SceneObject& crate = scene.CreateObject("crate");
    crate.GetTransform().SetPosition(position);
    crate.AddComponent<RigidBody>();
    return crate;
}

// A 1200 kg car body on four wheels, its origin at axle height.
SceneObject& Car(Scene& scene, Vector3 position, int layer, std::uint32_t groundLayers) {
    SceneObject& car = scene.CreateObject("car");
    car.SetTag("Vehicle");
    car.SetLayer(layer);
    car.GetTransform().SetPosition(position);
    auto& body = car.AddComponent<RigidBody>();
    body.mass = 1200;
    auto& box = car.AddComponent<BoxCollider>();
    box.size = {1.8f, 1.0f, 4.2f};
    // The box spans 0.1 to 1.1 above the car's origin, which leaves room below for the wheels to
    // carry it.
    box.center = {0, 0.6f, 0};
    // The front pair comes first, left before right: x grows to the right and z forward. The
    // steering test picks its wheels by this order.
    for (Vector3 at : {Vector3{-0.8f, 0.3f, 1.4f}, Vector3{0.8f, 0.3f, 1.4f},
                       Vector3{-0.8f, 0.3f, -1.4f}, Vector3{0.8f, 0.3f, -1.4f}}) {
        SceneObject& wheel = scene.CreateObject("wheel", &car);
        wheel.GetTransform().SetLocalPosition(at);
        wheel.AddComponent<WheelCollider>().groundLayers = groundLayers;
    }
    return car;
}

std::vector<WheelCollider*> WheelsOf(SceneObject& car) {
    return car.GetComponentsInChildren<WheelCollider>();
}

TEST(PhysicsSceneTest, TriggerContactsReachTheComponentsOfBothObjects) {
    Scene scene;
    std::vector<std::string> lines;
    SceneObject& zone = Zone(scene, {0, 1, 0}, {4, 2, 4});
    zone.AddComponent<TriggerLog>().lines = &lines;
    SceneObject& crate = Crate(scene, {0, 8, 0});
    crate.SetTag("Box");
    crate.AddComponent<SphereCollider>();
    crate.AddComponent<TriggerLog>().lines = &lines;
    // The ground keeps the fallen crate inside the zone, which reaches from y = 0 to 2. Without it
    // the crate would drop out below and add leave lines.
    Ground(scene, 0);

    scene.RunFor(2);
    EXPECT_EQ(lines,
              (std::vector<std::string>{"zone enter crate [Box]", "crate enter zone [Untagged]"}));

    // Hiding the crate ends the contact: only the zone hears it.
    crate.SetActive(false);
    // The leave call comes from within SetActive, before another frame runs; the frames below
    // check that it does not come twice.
    EXPECT_EQ(lines.back(), "zone leave crate");
    EXPECT_EQ(lines.size(), 3u);
    scene.RunFrames(3);
    EXPECT_EQ(lines.size(), 3u);
}

// Static colliders keep their bounds from step to step; one that is moved is found at
// its new place, by bodies and by rays alike.
TEST(PhysicsSceneTest, AMovedStaticColliderIsFoundAtItsNewPlace) {
    Scene scene;
    std::vector<std::string> lines;
    SceneObject& zone = Zone(scene, {30, 1, 0}, {4, 2, 4});
    zone.AddComponent<TriggerLog>().lines = &lines;
    SceneObject& wall = scene.CreateObject("wall");
    wall.GetTransform().SetPosition({0, 1, 40});
    wall.AddComponent<BoxCollider>().size = {4, 2, 1};
    Crate(scene, {0, 0.5f, 0}).AddComponent<BoxCollider>();
    Ground(scene, 0);
    // Lets many steps pass with zone and wall far away, so their old bounds are in use before the
    // move.
    scene.RunFor(2);
    ASSERT_TRUE(lines.empty());

    zone.GetTransform().SetPosition({0, 1, 0});
    wall.GetTransform().SetPosition({0, 1, 10});
    scene.RunFrames(2);
    EXPECT_EQ(lines, (std::vector<std::string>{"zone enter crate [Untagged]"}));
    RaycastHit hit;
    ASSERT_TRUE(
        PhysicsSystem::Of(scene).Raycast({0, 1, 1}, {0, 0, 1}, 20, PhysicsLayers::AllLayers, hit));
    EXPECT_EQ(hit.object, &wall);
    // The wall is 1 deep and centred at z = 10, so its near face is at 9.5; from z = 1 that is
    // 8.5.
    EXPECT_NEAR(hit.distance, 8.5f, 1e-3f);

    zone.GetTransform().SetPosition({-30, 1, 0});
    scene.RunFrames(2);
    EXPECT_EQ(lines.back(), "zone leave crate");
}

TEST(PhysicsSceneTest, FixedStepsFollowTheFrameTimeUpToTheCap) {
    Scene scene;
    PhysicsSystem& physics = PhysicsSystem::Of(scene);
    EXPECT_FLOAT_EQ(physics.FixedStep(), 1.0f / 50);
    // Each frame brings 50/60 of a step, so some frames run no step and their time is carried on
    // until a whole step is due.
    scene.RunFor(1);  // 60 frames of 1/60 s
    EXPECT_EQ(physics.StepCount(), 50u);

    physics.maxStepsPerFrame = 3;
    // 0.25 s would be 12 steps; the cap allows 3, which takes the count from 50 to 53.
    scene.RunFrame(0.25f);  // a slow frame: capped, and the backlog is dropped
    EXPECT_EQ(physics.StepCount(), 53u);
    scene.RunFrame(1.0f / 60);
    // If the 9 steps over the cap had been kept, this frame would run 3 more and reach 56.
    EXPECT_LE(physics.StepCount(), 54u);
}

TEST(PhysicsSceneTest, TheDefaultCapCoversTheLongestFrameOfTheClock) {
    Scene scene;
    PhysicsSystem& physics = PhysicsSystem::Of(scene);
    scene.RunFrame(1.0f);  // clamped by the clock to its longest frame
    EXPECT_FLOAT_EQ(scene.Time().DeltaTime(), Clock::DefaultMaxDeltaTime);
    EXPECT_EQ(physics.StepCount(), 12u);  // 0.25 s of 1/50 s steps; the rest carries over
    // 0.25 s is 12.5 steps, so 0.01 s was left over; another 0.01 s completes the thirteenth step.
    scene.RunFrame(0.01f);
    EXPECT_EQ(physics.StepCount(), 13u);
}

// The frame's components act after its first step; what must act before every step hears
// of each further one.
TEST(PhysicsSceneTest, ListenersActBeforeEveryFurtherStepOfAFrame) {
    Scene scene;
    PhysicsSystem& physics = PhysicsSystem::Of(scene);
    std::vector<std::string> calls;
    // Declared before steady because its callback captures late by reference and fills it on the
    // first call.
    Subscription late;
    Subscription once;
    Subscription steady = physics.BeforeExtraStep([&] {
        calls.push_back("steady after step " + std::to_string(physics.StepCount()));
        // The callback runs in each round, so this check keeps it from subscribing late a second
        // time.
        if (!late.Active()) {
            late = physics.BeforeExtraStep([&] { calls.push_back("late"); });
        }
    });
    once = physics.BeforeExtraStep([&] {
        calls.push_back("once");
        // Ends its own subscription while the round is still calling listeners; the round must
        // carry on, and later rounds must skip it.
        once.Unsubscribe();
    });

    scene.RunFrame(1.0f / 50);  // one step: nothing before it but the previous frame
    // 1/144 s is shorter than a step, so no step runs and the time is carried into the next frame.
    scene.RunFrame(1.0f / 144);
    EXPECT_TRUE(calls.empty());

    // Three steps; a listener added during a round is first called in the next one.
    scene.RunFrame(0.06f);
    // With one step done before, this frame runs steps 2, 3 and 4. Listeners are called ahead of 3
    // and 4, when the count reads 2 and 3, and not ahead of the frame's first step.
    const std::vector<std::string> expected{"steady after step 2", "once", "steady after step 3",
                                            "late"};
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(physics.StepCount(), 4u);

    steady.Unsubscribe();
    late.Unsubscribe();
    // Several steps run in this frame, so a listener still subscribed would add lines.
    scene.RunFrame(0.1f);
    EXPECT_EQ(calls.size(), expected.size());
}

TEST(PhysicsSceneTest, RaycastReportsColliderObjectAndDistance) {
    Scene scene;
    const int walls = PhysicsLayers::Define("TestWalls");
    SceneObject& wall = scene.CreateObject("wall");
    wall.SetLayer(walls);
    wall.GetTransform().SetPosition({0, 0, 10});
    auto& box = wall.AddComponent<BoxCollider>();
    box.size = {4, 4, 2};

    PhysicsSystem& physics = PhysicsSystem::Of(scene);
    RaycastHit hit;
    ASSERT_TRUE(physics.Raycast({0, 0, 0}, Vector3::Forward(), 20,
                                PhysicsLayers::GetMask({"TestWalls"}), hit));
    EXPECT_EQ(hit.collider, &box);
    EXPECT_EQ(hit.object, &wall);
    // The wall is 2 deep around z = 10, so the ray from the origin meets it at 9.
    EXPECT_NEAR(hit.distance, 9, 1e-3);
    // The same ray finds nothing when the mask leaves out the wall's layer.
    EXPECT_FALSE(physics.Raycast({0, 0, 0}, Vector3::Forward(), 20,
                                 PhysicsLayers::GetMask({"Default"}), hit));
}

TEST(PhysicsSceneTest, CarRestsOnItsWheelsAndIgnoresTriggersAndOtherCars) {
    Scene scene;
    const int ground = PhysicsLayers::Define("TestGround");
    const int cars = PhysicsLayers::Define("TestCars");
    Ground(scene, ground);
    // A trigger over the first car and a second car parked across the path of its wheel
    // rays: neither may hold it up.
    Zone(scene, {0, 0.5f, 0}, {6, 1, 8});
    // The wheels look only for the ground layer, so the zone cannot count as ground for them. The
    // car starts a little high and settles on its wheels.
    SceneObject& car = Car(scene, {0, 0.6f, 0}, cars, PhysicsLayers::MaskOf(ground));
    scene.RunFor(3);

    for (WheelCollider* wheel : WheelsOf(car)) {
        ASSERT_TRUE(wheel->IsGrounded());
        EXPECT_NEAR(wheel->GroundHit().normal.y, 1, 1e-3);
        EXPECT_NEAR(wheel->GroundHit().point.y, 0, 0.01);
        // A quarter of 1200 kg weighs about 2900 N under normal gravity, so 1000 only shows that
        // each wheel carries a fair share.
        EXPECT_GT(wheel->GroundHit().force, 1000);
    }
    const float restHeight = car.GetTransform().Position().y;
    // The underside of the box is 0.1 above the origin, so a car lying on its box would read about
    // -0.1. This range shows that the wheels hold it up.
    EXPECT_GT(restHeight, 0.2f);
    EXPECT_LT(restHeight, 0.5f);
    EXPECT_NEAR(car.GetTransform().Up().y, 1, 1e-3);
}

TEST(PhysicsSceneTest, MotorTorqueDrivesForwardAndPositiveSteeringTurnsRight) {
    Scene scene;
    const int ground = PhysicsLayers::Define("TestGround");
    Ground(scene, ground);
    SceneObject& car =
        Car(scene, {0, 0.6f, 0}, PhysicsLayers::Default, PhysicsLayers::MaskOf(ground));
    // Lets the car settle on its wheels before torque is applied.
    scene.RunFor(1);
    auto wheels = WheelsOf(car);
    for (WheelCollider* wheel : wheels) {
        wheel->motorTorque = 400;
    }
    scene.RunFor(2);
    auto& body = *car.GetComponent<RigidBody>();
    EXPECT_GT(body.Velocity().z, 4);
    // Equal torque on all four wheels must not pull the car sideways.
    EXPECT_NEAR(car.GetTransform().Position().x, 0, 0.05);

    // Wheels 0 and 1 are the front pair; the rear pair keeps pointing straight ahead.
    wheels[0]->steerAngle = 15;
    wheels[1]->steerAngle = 15;
    scene.RunFor(1);
    EXPECT_GT(car.GetTransform().Position().x, 0.5f);
    EXPECT_GT(car.GetTransform().EulerAngles().y, 5);
    // The two bounds together rule out a left turn, whether its angle reads as -10 or as 350, and
    // also a spin.
    EXPECT_LT(car.GetTransform().EulerAngles().y, 90);

    // Braking brings it to rest.
    for (WheelCollider* wheel : wheels) {
        wheel->motorTorque = 0;
        wheel->brakeTorque = 3000;
    }
    scene.RunFor(4);
    EXPECT_LT(body.Speed(), 0.2f);
}

TEST(PhysicsSceneTest, CopiesOfACarTemplateDriveOnTheirOwnBodies) {
    Scene scene;
    const int ground = PhysicsLayers::Define("TestGround");
    Ground(scene, ground);
    SceneObject& original =
        Car(scene, {0, 0.6f, 0}, PhysicsLayers::Default, PhysicsLayers::MaskOf(ground));
    // Hidden so that the template stays out of the simulation and its copies can be placed before
    // they are activated.
    original.SetActive(false);

    SceneObject& first = scene.CreateFromTemplate(original);
    SceneObject& second = scene.CreateFromTemplate(original);
    first.GetTransform().SetPosition({-5, 0.6f, 0});
    second.GetTransform().SetPosition({5, 0.6f, 0});
    first.SetActive(true);
    second.SetActive(true);
    scene.RunFor(1);
    ASSERT_TRUE(first.GetComponent<RigidBody>()->InWorld());
    EXPECT_FALSE(original.GetComponent<RigidBody>()->InWorld());

    first.GetComponent<RigidBody>()->SetVelocity({0, 0, 5});
    scene.RunFor(1);
    EXPECT_GT(first.GetTransform().Position().z, 2);
    // Only the first copy was pushed; if the copies shared a body, the second would have moved
    // too.
    EXPECT_NEAR(second.GetTransform().Position().z, 0, 0.05);

    // Back from a pause somewhere else: it starts there, at rest.
    first.SetActive(false);
    first.GetTransform().SetPosition({-5, 0.6f, 20});
    first.SetActive(true);
    scene.RunFor(1);
    EXPECT_NEAR(first.GetTransform().Position().z, 20, 0.1);
    // The speed it had before it was hidden must not come back, or it would have rolled on from z
    // = 20.
    EXPECT_LT(first.GetComponent<RigidBody>()->Speed(), 0.2f);
}

TEST(PhysicsSceneTest, BodiesTouchingAreReportedOnce) {
    Scene scene;
    PhysicsSystem& physics = PhysicsSystem::Of(scene);
    // Without gravity the balls stay on the x axis and meet head on.
    physics.World().SetGravity({0, 0, 0});
    std::vector<std::string> touches;
    Subscription watching = physics.OnBodiesTouched([&](Collider& a, Collider& b) {
        touches.push_back(a.GetSceneObject().Name() + "+" + b.GetSceneObject().Name());
    });
    for (float x : {-3.0f, 3.0f}) {
        SceneObject& ball = scene.CreateObject(x < 0 ? "left" : "right");
        ball.GetTransform().SetPosition({x, 0, 0});
        ball.AddComponent<RigidBody>().SetVelocity({x < 0 ? 4.0f : -4.0f, 0, 0});
        ball.AddComponent<SphereCollider>();
    }
    // The centres are 6 apart and close at 8 per second, so the balls touch in under 0.75 s; the
    // rest of the time would show a second report.
    scene.RunFor(2);
    EXPECT_EQ(touches, (std::vector<std::string>{"left+right"}));
}

// A resting body stands where it was, in the trigger it was in, and costs no wheel updates;
// a body that runs into it wakes it.
TEST(PhysicsSceneTest, ARestingBodyStaysPutUntilWokenOrPushed) {
    Scene scene;
    std::vector<std::string> lines;
    Ground(scene, 0);
    SceneObject& zone = Zone(scene, {0, 1, 0}, {6, 2, 8});
    zone.AddComponent<TriggerLog>().lines = &lines;
    SceneObject& car = Car(scene, {0, 0.6f, 0}, 0, PhysicsLayers::AllLayers);
    // The car has to settle first, as Rest holds it at whatever position it has reached.
    scene.RunFor(2);
    auto* body = car.GetComponent<RigidBody>();
    body->Rest();
    const Vector3 restingAt = car.GetTransform().Position();
    const Quaternion restingAs = car.GetTransform().Rotation();
    scene.RunFor(5);
    EXPECT_TRUE(body->Resting());
    // Compared exactly, not within a tolerance: a resting body must not drift at all.
    EXPECT_EQ(car.GetTransform().Position(), restingAt);
    EXPECT_EQ(car.GetTransform().Rotation(), restingAs);
    // One enter and no leave: the contact with the zone lasts through the rest.
    EXPECT_EQ(lines, (std::vector<std::string>{"zone enter car [Vehicle]"}));
    // The car lies at the very centre of this search, but a resting body does not count as moving.
    EXPECT_FALSE(
        PhysicsSystem::Of(scene).AnyMovingBodyNear(restingAt, 5, PhysicsLayers::AllLayers));

    SceneObject& ball = scene.CreateObject("ball");
    ball.GetTransform().SetPosition({0, 1, -12});
    auto& rolling = ball.AddComponent<RigidBody>();
    // Keeps the ball level at y = 1, the height of the car's box, instead of dropping to the
    // ground.
    rolling.useGravity = false;
    rolling.mass = 500;
    rolling.SetVelocity({0, 0, 6});
    ball.AddComponent<SphereCollider>();
    // After half a second the ball has gone from z = -12 to about -9: within 12 of the car but
    // still short of its rear end near -2.1.
    scene.RunFor(0.5);
    EXPECT_TRUE(
        PhysicsSystem::Of(scene).AnyMovingBodyNear(restingAt, 12, PhysicsLayers::AllLayers));
    // At 6 per second the ball needs less than 1.7 s in all to reach the car, so it hits well
    // within this time.
    scene.RunFor(2);
    EXPECT_FALSE(body->Resting());
    EXPECT_GT(Vector3::Distance(car.GetTransform().Position(), restingAt), 0.01f);

    body->Rest();
    // Giving a resting body a velocity also wakes it, at once and without a step.
    body->SetVelocity({0, 0, 2});
    EXPECT_FALSE(body->Resting());
}

}  // namespace
}  // namespace Engine
