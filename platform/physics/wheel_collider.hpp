#pragma once

#include <cstdint>

#include "platform/core/component.hpp"
#include "platform/core/vector3.hpp"
#include "platform/physics/fresh_on_copy.hpp"
#include "platform/physics/physics_layers.hpp"

namespace Engine {

class PhysicsSystem;
class RigidBody;

// Where a wheel touches the ground. The normal is zero while the wheel is in the air.
struct WheelHit {
    Vector3 point;
    Vector3 normal;
    // 0 while the tyre grips; toward 1 (or -1 under braking torque) as it slides.
    float forwardSlip = 0.0f;
    // Load on the wheel from the suspension, in newtons.
    float force = 0.0f;
};

// A wheel of the RigidBody above it, simulated by Bullet's raycast vehicle. The suspension
// hangs from the wheel object's position down its body's up axis; the tyre rolls along the
// body's forward axis. Angles in degrees, torques in newton metres.
class WheelCollider : public Component {
public:
    // Scene wiring
    float radius = 0.35f;
    float suspensionDistance = 0.3f;
    // Spring and dampers per unit of body mass (Bullet's suspension tuning).
    float suspensionStiffness = 30.0f;
    float dampingCompression = 2.5f;
    float dampingRelaxation = 3.5f;
    float friction = 2.0f;
    // Share of the side force that rolls the body (0: none, 1: all).
    float rollInfluence = 0.1f;
    // Layers the wheel stands on; the body's own layer never counts.
    std::uint32_t groundLayers = PhysicsLayers::AllLayers;

    // Inputs, applied at every physics step.
    float steerAngle = 0.0f;
    float motorTorque = 0.0f;
    float brakeTorque = 0.0f;

    RigidBody* AttachedRigidBody() const;
    bool IsGrounded() const { return !(state_->hit.normal == Vector3::Zero()); }
    // The contact of the last physics step.
    const WheelHit& GroundHit() const { return state_->hit; }
    // Rotation of the tyre about its axle, in degrees, for posing a visible wheel.
    float RotationAngle() const { return state_->rotationDegrees; }
    // Forwards to the body: wheel sub-steps per physics step below and above the speed.
    void ConfigureVehicleSubsteps(float speedThreshold, int stepsBelowThreshold,
                                  int stepsAboveThreshold);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsSystem;

    struct Runtime {
        WheelHit hit;
        float rotationDegrees = 0.0f;
    };
    FreshOnCopy<Runtime> state_;
};

}  // namespace Engine
