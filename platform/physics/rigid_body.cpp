/*
 * Presents one interface to a body whether or not it is in the simulation. While InWorld holds,
 * motion and placement come from the Bullet body; otherwise velocities use the pending values and
 * placement comes from the object's transform. Enabling, disabling and destruction are passed on
 * to PhysicsSystem.
 */
#include "platform/physics/rigid_body.hpp"

#include <btBulletDynamicsCommon.h>

#include "platform/core/scene.hpp"
#include "platform/physics/bullet_convert.hpp"
#include "platform/physics/masked_vehicle_raycaster.hpp"
#include "platform/physics/physics_system.hpp"
#include "platform/physics/substepped_vehicle.hpp"

namespace Engine {

// Uses the stored system pointer, not a lookup through the scene as OnDisable does; a null pointer
// means there is nobody to tell.
RigidBody::~RigidBody() {
    if (state_->system != nullptr) {
        state_->system->BodyDisabled(*this);
    }
}

void RigidBody::OnEnable() {
    PhysicsSystem::Of(GetScene()).BodyEnabled(*this);
}

void RigidBody::OnDisable() {
    if (PhysicsSystem* system = GetScene().GetService<PhysicsSystem>()) {
        system->BodyDisabled(*this);
    }
}

Vector3 RigidBody::Velocity() const {
    return InWorld() ? FromBullet(state_->body->getLinearVelocity()) : state_->pendingVelocity;
}

// Outside the world the value is only stored, and Velocity reads it back from the same field, so a
// set followed by a get agrees in both states.
void RigidBody::SetVelocity(Vector3 velocity) {
    if (InWorld()) {
        state_->body->setLinearVelocity(ToBullet(velocity));
    } else {
        state_->pendingVelocity = velocity;
    }
}

Vector3 RigidBody::AngularVelocity() const {
    return InWorld() ? FromBullet(state_->body->getAngularVelocity())
                     : state_->pendingAngularVelocity;
}

void RigidBody::SetAngularVelocity(Vector3 velocity) {
    if (InWorld()) {
        state_->body->setAngularVelocity(ToBullet(velocity));
    } else {
        state_->pendingAngularVelocity = velocity;
    }
}

// A call outside the world or on a kinematic body is dropped, not queued for later.
void RigidBody::AddForce(Vector3 force, ForceMode mode) {
    if (!InWorld() || isKinematic) {
        return;
    }
    btRigidBody& body = *state_->body;
    switch (mode) {
        case ForceMode::Force:
            body.applyCentralForce(ToBullet(force));
            break;
        case ForceMode::Acceleration:
            // Bullet divides a force by the mass, so multiplying first cancels it: mass 1000 and
            // acceleration 2 give a force of 2000.
            body.applyCentralForce(ToBullet(force * mass));
            break;
        case ForceMode::Impulse:
            body.applyCentralImpulse(ToBullet(force));
            break;
        case ForceMode::VelocityChange:
            body.setLinearVelocity(body.getLinearVelocity() + ToBullet(force));
            break;
    }
}

void RigidBody::AddTorque(Vector3 torque) {
    if (InWorld() && !isKinematic) {
        state_->body->applyTorque(ToBullet(torque));
    }
}

Vector3 RigidBody::Position() const {
    return InWorld() ? FromBullet(state_->body->getWorldTransform().getOrigin())
                     : GetTransform().Position();
}

Quaternion RigidBody::Rotation() const {
    return InWorld() ? FromBullet(state_->body->getWorldTransform().getRotation())
                     : GetTransform().Rotation();
}

void RigidBody::ConfigureVehicleSubsteps(float speedThreshold, int stepsBelowThreshold,
                                         int stepsAboveThreshold) {
    // Stored even when there is no vehicle, so the settings are not lost; an existing vehicle gets
    // them at once.
    substeps_ = {speedThreshold, stepsBelowThreshold, stepsAboveThreshold};
    if (state_->vehicle) {
        state_->vehicle->ConfigureSubsteps(speedThreshold, stepsBelowThreshold,
                                           stepsAboveThreshold);
    }
}

}  // namespace Engine
