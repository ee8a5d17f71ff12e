/*
 * Ties a wheel to the nearest RigidBody found through its parents, telling the physics system when
 * that body's set of wheels may have changed.
 */
#include "platform/physics/wheel_collider.hpp"

#include "platform/core/scene.hpp"
#include "platform/log/log.hpp"
#include "platform/physics/physics_system.hpp"
#include "platform/physics/rigid_body.hpp"

namespace Engine {

RigidBody* WheelCollider::AttachedRigidBody() const {
    return GetComponentInParents<RigidBody>();
}

void WheelCollider::ConfigureVehicleSubsteps(float speedThreshold, int stepsBelowThreshold,
                                             int stepsAboveThreshold) {
    if (RigidBody* body = AttachedRigidBody()) {
        body->ConfigureVehicleSubsteps(speedThreshold, stepsBelowThreshold, stepsAboveThreshold);
        return;
    }
    // Without a body the settings are not kept anywhere, so the call has to be repeated once one
    // exists.
    Log::Warning("WheelCollider on '" + GetSceneObject().Name() +
                 "' has no RigidBody above it; add one to the vehicle's root object");
}

void WheelCollider::OnEnable() {
    if (RigidBody* body = AttachedRigidBody()) {
        PhysicsSystem::Of(GetScene()).BodyPartsChanged(*body);
    }
}

void WheelCollider::OnDisable() {
    RigidBody* body = AttachedRigidBody();
    PhysicsSystem* system = GetScene().GetService<PhysicsSystem>();
    // Either lookup can come back null, and then there is nothing to update.
    if (body != nullptr && system != nullptr) {
        system->BodyPartsChanged(*body);
    }
}

}  // namespace Engine
