#pragma once

#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/quaternion.hpp"
#include "platform/core/vector3.hpp"
#include "platform/physics/bullet_ptr.hpp"
#include "platform/physics/fresh_on_copy.hpp"
#include "platform/physics/physics_proxy.hpp"

namespace Engine {

class Collider;
class PhysicsSystem;
class WheelCollider;

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// A simulated body made of the non-trigger colliders on its object, with the wheel colliders
// below it driving it as a raycast vehicle. Its object should sit at the top of the
// hierarchy (or under objects that do not move): the physics writes its world placement.
class RigidBody : public Component {
public:
    // Scene wiring
    float mass = 1.0f;
    bool isKinematic = false;
    bool useGravity = true;
    float drag = 0.0f;
    float angularDrag = 0.05f;

    Vector3 Velocity() const;
    void SetVelocity(Vector3 velocity);
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(Vector3 velocity);
    float Speed() const { return Velocity().Magnitude(); }
    // Forces act during the next physics step.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque);

    Vector3 Position() const;
    Quaternion Rotation() const;
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }

    // Whether the body is in the simulation now (it joins at the next physics step after
    // being enabled).
    bool InWorld() const { return state_->proxy.inWorld; }
    const std::vector<Collider*>& Colliders() const { return state_->colliders; }
    const std::vector<WheelCollider*>& Wheels() const { return state_->wheels; }

    // Holds the body still where it is: it leaves the integration and its wheels' updates,
    // and costs nothing per step, until Wake or until a moving body pushes it. Its contacts
    // and trigger overlaps stay as they were. Does nothing while the body is not in the world.
    void Rest();
    void Wake();
    // Whether the body is held still now (not once a push has woken it).
    bool Resting() const;

    // Wheel sub-steps per physics step: `stepsBelowThreshold` while slower than
    // `speedThreshold` (world units per second), `stepsAboveThreshold` otherwise.
    void ConfigureVehicleSubsteps(float speedThreshold, int stepsBelowThreshold,
                                  int stepsAboveThreshold);

    ~RigidBody() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsSystem;

    struct Substeps {
        float speedThreshold = 1.0f;
        int below = 1;
        int above = 1;
    };
    struct Runtime {
        std::vector<BulletPtr<btCollisionShape>> parts;
        BulletPtr<btCollisionShape> shape;
        BulletPtr<btRigidBody> body;
        BulletPtr<MaskedVehicleRaycaster> raycaster;
        BulletPtr<SubsteppedVehicle> vehicle;
        PhysicsProxy proxy;
        PhysicsSystem* system = nullptr;
        std::vector<Collider*> colliders;
        std::vector<WheelCollider*> wheels;
        Vector3 builtScale;
        Vector3 writtenPosition;
        Quaternion writtenRotation;
        Vector3 pendingVelocity;
        Vector3 pendingAngularVelocity;
        bool resting = false;
    };

    Substeps substeps_;
    FreshOnCopy<Runtime> state_;
};

}  // namespace Engine
