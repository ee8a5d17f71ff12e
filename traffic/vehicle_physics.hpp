#pragma once

#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/object.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/physics/wheel_collider.hpp"

namespace TrafficSimulation {

// Turns a steering value and a speed cap into steer angles, wheel torques and a capped
// body velocity. A cap of zero or less stops the car in the same frame.
class VehiclePhysics : public Engine::Component {
public:
    // Scene wiring
    std::vector<Engine::Ref<Engine::WheelCollider>> WheelColliders;
    std::vector<Engine::Ref<Engine::WheelCollider>> MotorWheels;
    std::vector<Engine::Ref<Engine::WheelCollider>> BrakeWheels;
    std::vector<Engine::Ref<Engine::WheelCollider>> SteeringWheels;
    std::vector<Engine::Ref<Engine::SceneObject>> WheelMeshes;
    float MaximumSteerAngle = 25.0f;
    // Share of the heading change applied to the body's velocity.
    float SteerHelper = 0.0f;
    // Step size of the traction control.
    float TractionControl = 0.0f;
    float FullTorqueOverAllWheels = 0.0f;
    float ReverseTorque = 0.0f;
    float Downforce = 100.0f;
    // Speed cap in world units per second x 3.6; 0 or less: stand still.
    float Topspeed = 200.0f;
    float SlipLimit = 0.0f;
    float BrakeTorque = 0.0f;

    // steering in [-1, 1] (positive turns right), acceleration in [0, 1], brake in [-1, 0].
    void Move(float steering, float acceleration, float brake);

    float CurrentTorque() const { return currentTorque; }
    Engine::RigidBody* Body() const { return body.Get(); }

protected:
    void OnFirstRun() override;

private:
    void ApplySteeringAngle(float steering);
    void ApplySteerHelper();
    void ApplyDrive(float acceleration, float brake);
    void CapSpeed();
    void ApplyDownforce();
    void ApplyTractionControl();

    Engine::Ref<Engine::RigidBody> body;
    float oldRotation = 0.0f;
    float currentTorque = 0.0f;
};

}  // namespace TrafficSimulation
