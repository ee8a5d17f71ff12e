/*
 * Gives gameplay code access to one Bullet rigid body, whether or not that body is in the
 * simulation yet. Enabling and disabling only notify the PhysicsSystem. Until the body is in the
 * world, velocities are kept in pending fields and the pose comes from the object's transform;
 * after that both go straight to and from Bullet. A resting flag works alongside Bullet's
 * activation state, and non-zero velocities, forces and torques clear it before they act.
 */
#include "platform/physics/rigid_body.hpp"

#include <btBulletDynamicsCommon.h>

#include "platform/core/scene.hpp"
#include "platform/physics/bullet_convert.hpp"
#include "platform/physics/masked_vehicle_raycaster.hpp"
#include "platform/physics/physics_system.hpp"
#include "platform/physics/substepped_vehicle.hpp"

namespace Engine {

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

void RigidBody::SetVelocity(Vector3 velocity) {
    // A zero velocity is still written but does not wake the body, so code that keeps setting zero
    // leaves it resting.
    if (!(velocity == Vector3::Zero())) {
        Wake();
    }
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
    if (!(velocity == Vector3::Zero())) {
        Wake();
    }
    if (InWorld()) {
        state_->body->setAngularVelocity(ToBullet(velocity));
    } else {
        state_->pendingAngularVelocity = velocity;
    }
}

void RigidBody::AddForce(Vector3 force, ForceMode mode) {
    // Unlike a velocity, a force given outside the world is dropped, not kept for later.
    if (!InWorld() || isKinematic) {
        return;
    }
    if (!(force == Vector3::Zero())) {
        Wake();
    }
    btRigidBody& body = *state_->body;
    switch (mode) {
        case ForceMode::Force:
            body.applyCentralForce(ToBullet(force));
            break;
        case ForceMode::Acceleration:
            // Bullet divides a force by the body's mass, so multiplying first cancels it: 3 on a
            // mass of 2 is passed as 6 and accelerates the body by 3.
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
        if (!(torque == Vector3::Zero())) {
            Wake();
        }
        state_->body->applyTorque(ToBullet(torque));
    }
}

void RigidBody::Rest() {
    if (!InWorld() || isKinematic) {
        return;
    }
    btRigidBody& body = *state_->body;
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    // Forces already gathered for the next step would otherwise stay on the sleeping body.
    body.clearForces();
    // Asleep, Bullet neither moves it nor pairs it with what sleeps or stands; a moving body
    // that touches it wakes it.
    body.forceActivationState(ISLAND_SLEEPING);
    state_->resting = true;
}

void RigidBody::Wake() {
    if (!state_->resting) {
        return;
    }
    state_->resting = false;
    if (InWorld()) {
        // In this state Bullet does not put the body to sleep by itself; only Rest does so here.
        state_->body->forceActivationState(DISABLE_DEACTIVATION);
    }
}

bool RigidBody::Resting() const {
    // A push wakes the body inside Bullet without clearing the flag, so both are checked.
    return state_->resting && InWorld() && !state_->body->isActive();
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
    // Kept even when there is no vehicle yet. These are the raw values; the vehicle raises counts
    // below 1 to 1.
    substeps_ = {speedThreshold, stepsBelowThreshold, stepsAboveThreshold};
    if (state_->vehicle) {
        state_->vehicle->ConfigureSubsteps(speedThreshold, stepsBelowThreshold,
                                           stepsAboveThreshold);
    }
}

}  // namespace Engine
