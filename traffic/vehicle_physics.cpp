/*
 * Applies one driving command to the car's wheels and rigid body. Move clamps its inputs and then
 * runs the steps in a fixed order: steer angles, velocity turn, wheel torques, speed cap,
 * downforce and traction control. The speed cap follows the velocity turn, so it has the last word
 * on velocity. Traction control comes last, so the currentTorque it adjusts takes effect in the
 * next Move call.
 */
#include "traffic/vehicle_physics.hpp"

#include <cmath>

#include "platform/core/mathf.hpp"
#include "platform/core/quaternion.hpp"

namespace TrafficSimulation {

namespace Mathf = Engine::Mathf;
using Engine::Vector3;

namespace {

// Wheel sub-steps of the raycast vehicle: 12 below 1 unit per second, 15 above it.
constexpr float kSubstepSpeedThreshold = 1.0f;
constexpr int kSubstepsBelow = 12;
constexpr int kSubstepsAbove = 15;
// Beyond this heading change in one frame the steer helper does not turn the velocity.
constexpr float kSteerHelperMaxDegrees = 10.0f;
// Speed and angle between heading and velocity above which braking uses the brakes.
constexpr float kBrakeMinSpeed = 1.0f;
constexpr float kBrakeMaxAngle = 50.0f;
constexpr float kTractionStep = 10.0f;

}  // namespace

void VehiclePhysics::OnFirstRun() {
    body = GetComponent<Engine::RigidBody>();
    // Starts below full torque by the TractionControl share: a full torque of 1000 with a control
    // of 0.3 starts at 700.
    currentTorque = FullTorqueOverAllWheels - TractionControl * FullTorqueOverAllWheels;
    if (!WheelColliders.empty() && WheelColliders.front()) {
        WheelColliders.front()->ConfigureVehicleSubsteps(kSubstepSpeedThreshold, kSubstepsBelow,
                                                         kSubstepsAbove);
    }
}

void VehiclePhysics::Move(float steering, float acceleration, float brake) {
    if (!IsActiveAndEnabled() || !body) {
        return;
    }
    steering = Mathf::Clamp(steering, -1.0f, 1.0f);
    acceleration = Mathf::Clamp(acceleration, 0.0f, 1.0f);
    // Flips the brake input to a positive strength: -0.5 becomes 0.5, and a positive input becomes
    // 0.
    brake = -Mathf::Clamp(brake, -1.0f, 0.0f);
    ApplySteeringAngle(steering);
    ApplySteerHelper();
    ApplyDrive(acceleration, brake);
    CapSpeed();
    ApplyDownforce();
    ApplyTractionControl();
}

void VehiclePhysics::ApplySteeringAngle(float steering) {
    for (const auto& wheel : SteeringWheels) {
        if (wheel) {
            wheel->steerAngle = steering * MaximumSteerAngle;
        }
    }
}

void VehiclePhysics::ApplySteerHelper() {
    for (const auto& wheel : WheelColliders) {
        if (wheel && wheel->GroundHit().normal == Vector3::Zero()) {
            // This return also leaves oldRotation alone, so the next heading change is measured
            // from the last call with all wheels grounded.
            return;  // a wheel in the air: leave the velocity alone
        }
    }
    const float yaw = GetTransform().EulerAngles().y;
    if (std::fabs(oldRotation - yaw) < kSteerHelperMaxDegrees) {
        // With SteerHelper at 0.5, a heading change of 4 degrees turns the velocity by 2.
        const float turn = (yaw - oldRotation) * SteerHelper;
        body->SetVelocity(Engine::Quaternion::AngleAxis(turn, Vector3::Up()) * body->Velocity());
    }
    // Stored even when the turn was skipped, so one large change is not carried into the next
    // call.
    oldRotation = yaw;
}

void VehiclePhysics::ApplyDrive(float acceleration, float brake) {
    // Splits the torque evenly: 800 at acceleration 0.5 over four wheels gives 100 each.
    const float thrust =
        MotorWheels.empty() ? 0.0f
                            : acceleration * currentTorque / static_cast<float>(MotorWheels.size());
    for (const auto& wheel : MotorWheels) {
        if (wheel) {
            wheel->motorTorque = thrust;
        }
    }
    // Clears the brakes first, so torque from an earlier call does not linger when the reverse
    // branch is taken.
    for (const auto& wheel : BrakeWheels) {
        if (wheel) {
            wheel->brakeTorque = 0.0f;
        }
    }
    const Vector3 velocity = body->Velocity();
    if (velocity.Magnitude() > kBrakeMinSpeed &&
        Vector3::Angle(GetTransform().Forward(), velocity) < kBrakeMaxAngle) {
        for (const auto& wheel : BrakeWheels) {
            if (wheel) {
                wheel->brakeTorque = BrakeTorque * brake;
            }
        }
    } else if (brake > 0) {
        // When the car is slow or not moving roughly forward, a brake input replaces the thrust
        // set above with reverse torque.
        for (const auto& wheel : MotorWheels) {
            if (wheel) {
                wheel->motorTorque = -ReverseTorque * brake;
            }
        }
    }
}

void VehiclePhysics::CapSpeed() {
    const Vector3 velocity = body->Velocity();
    // Scales the velocity down but keeps its direction: a Topspeed of 72 limits it to 20 units per
    // second.
    if (velocity.Magnitude() * 3.6f > Topspeed) {
        body->SetVelocity(velocity.Normalized() * (Topspeed / 3.6f));
    }
    // Must follow the scaling above, which for a negative cap would leave the velocity pointing
    // backwards.
    if (Topspeed <= 0) {
        body->SetVelocity(Vector3::Zero());
    }
}

void VehiclePhysics::ApplyDownforce() {
    // Pushes along the body's own down axis in proportion to speed: a Downforce of 100 at 20 units
    // per second gives 2000.
    body->AddForce(-body->Up() * (Downforce * body->Velocity().Magnitude()));
}

void VehiclePhysics::ApplyTractionControl() {
    // One adjustment per motor wheel, each from the slip of the first.
    const Engine::WheelCollider* first = MotorWheels.empty() ? nullptr : MotorWheels.front().Get();
    const float slip = first != nullptr ? first->GroundHit().forwardSlip : 0.0f;
    for (std::size_t i = 0; i < MotorWheels.size(); ++i) {
        // The sign is tested before subtracting, so the torque can dip below zero by up to one
        // step; the next adjustment then raises it.
        if (slip >= SlipLimit && currentTorque >= 0) {
            currentTorque -= kTractionStep * TractionControl;
        } else {
            currentTorque += kTractionStep * TractionControl;
            if (currentTorque > FullTorqueOverAllWheels) {
                currentTorque = FullTorqueOverAllWheels;
            }
        }
    }
    // Drops the stored torque during a stop, so the car pulls away from zero and regains torque
    // step by step.
    if (Topspeed <= 0) {
        currentTorque = 0.0f;
    }
}

}  // namespace TrafficSimulation
