/*
 * Drives one car on flat ground through VehiclePhysics::Move and reads the result from the drive,
 * its wheels and the rigid body. The fixture builds a fresh scene for each test. Some effects,
 * such as steer angles and torque, are checked straight after a Move; speed and heading need
 * frames to pass, which Drive provides.
 */
#include <gtest/gtest.h>

#include "platform/core/scene.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics_layers.hpp"
#include "platform/physics/rigid_body.hpp"
#include "tests/traffic/traffic_fixtures.hpp"
#include "traffic/car_ai.hpp"
#include "traffic/road_kit/car_template.hpp"
#include "traffic/vehicle_physics.hpp"

namespace TrafficSimulation {
namespace {

using Engine::Scene;
using Engine::SceneObject;
using Engine::Vector3;

class VehiclePhysicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneObject& car = Testing::CarOnOpenGround(scene);
        drive = car.GetComponent<VehiclePhysics>();
        body = car.GetComponent<Engine::RigidBody>();
        // The car is placed slightly above the ground, so this second lets it settle on its wheels
        // before a test begins.
        scene.RunFor(1);
    }
    // Repeats Move at full throttle before each frame, because the speed cap is applied inside
    // Move. The 1e-6 margin keeps rounding in the summed time from adding an extra frame.
    void Drive(float steering, float seconds) {
        const double end = scene.Time().TimeSinceStart() + seconds;
        while (scene.Time().TimeSinceStart() < end - 1e-6) {
            drive->Move(steering, 1, 0);
            scene.RunFrame();
        }
    }

    Scene scene;
    VehiclePhysics* drive = nullptr;
    Engine::RigidBody* body = nullptr;
};

TEST_F(VehiclePhysicsTest, HelloTorqueBuildsUpAndTheSpeedStaysUnderTheCap) {
    drive->Topspeed = 36;
    EXPECT_EQ(drive->CurrentTorque(), 0.0f);  // full torque less full traction control
    drive->Move(0, 1, 0);
    // Gripping wheels: each motor wheel adds 10 x TractionControl per move.
    EXPECT_FLOAT_EQ(drive->CurrentTorque(), 2 * 10 * drive->TractionControl);
    Drive(0, 6);
    EXPECT_FLOAT_EQ(drive->CurrentTorque(), drive->FullTorqueOverAllWheels);
    // Capped at 36 km/h in every move; one physics step may add a little before the next.
    EXPECT_NEAR(body->Speed(), 10.0f, 0.2f);
    EXPECT_GT(body->Velocity().z, 9.9f);
}

TEST_F(VehiclePhysicsTest, SteeringTurnsTheSteeredWheelsOnly) {
    drive->Move(0.5f, 1, 0);
    for (const auto& wheel : drive->SteeringWheels) {
        EXPECT_FLOAT_EQ(wheel->steerAngle, 0.5f * drive->MaximumSteerAngle);
    }
    drive->Move(3, 1, 0);  // clamped to full lock
    EXPECT_FLOAT_EQ(drive->SteeringWheels.front()->steerAngle, drive->MaximumSteerAngle);
    EXPECT_FLOAT_EQ(drive->WheelColliders.back()->steerAngle, 0.0f);

    drive->Topspeed = 30;
    Drive(0, 4);
    Drive(0.6f, 2);
    EXPECT_GT(body->GetTransform().EulerAngles().y, 20.0f);  // positive steering turns right
    // An up component above 0.99 means the body leans less than about 8 degrees after the turn.
    EXPECT_GT(body->GetTransform().Up().y, 0.99f);
}

TEST_F(VehiclePhysicsTest, AZeroCapStopsTheCarAndDropsTheTorque) {
    drive->Topspeed = 36;
    Drive(0, 5);
    // Without real speed here, the zero velocity expected below would prove nothing.
    ASSERT_GT(body->Speed(), 8.0f);
    drive->Topspeed = 0;
    drive->Move(0, 1, 0);
    EXPECT_EQ(body->Velocity(), Vector3::Zero());
    EXPECT_EQ(drive->CurrentTorque(), 0.0f);
}

TEST_F(VehiclePhysicsTest, ADisabledDriveDoesNothing) {
    // With a zero cap an enabled drive would wipe out the velocity, so the surviving speed of 3
    // shows that Move had no effect.
    drive->Topspeed = 0;
    body->SetVelocity({0, 0, 3});
    drive->SetEnabled(false);
    drive->Move(1, 1, 0);
    EXPECT_EQ(body->Velocity(), (Vector3{0, 0, 3}));
    EXPECT_EQ(drive->SteeringWheels.front()->steerAngle, 0.0f);
}

}  // namespace
}  // namespace TrafficSimulation
