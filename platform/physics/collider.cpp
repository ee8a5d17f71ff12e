/*
 * Hands colliders to the scene's physics system as they are enabled, disabled or destroyed, and
 * makes their Bullet shapes. The system calls CreateShape with the world scale and keeps the
 * result in own_ or in the body's state.
 */
#include "platform/physics/collider.hpp"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "platform/core/scene.hpp"
#include "platform/physics/physics_system.hpp"
#include "platform/physics/rigid_body.hpp"

namespace Engine {

RigidBody* Collider::AttachedRigidBody() const {
    return isTrigger ? nullptr : GetComponent<RigidBody>();
}

Collider::~Collider() {
    // BuildStandalone sets system, so a collider it never built has nothing to withdraw.
    if (own_->system != nullptr) {
        own_->system->ColliderDisabled(*this);
    }
}

void Collider::OnEnable() {
    PhysicsSystem::Of(GetScene()).ColliderEnabled(*this);
}

void Collider::OnDisable() {
    if (PhysicsSystem* system = GetScene().GetService<PhysicsSystem>()) {
        system->ColliderDisabled(*this);
    }
}

BulletPtr<btCollisionShape> BoxCollider::CreateShape(Vector3 scale) const {
    // Half extents must not be negative, even under a mirroring scale.
    const Vector3 half = Vector3::Scale(size, scale) * 0.5f;
    return BulletPtr<btCollisionShape>(
        new btBoxShape(btVector3(std::fabs(half.x), std::fabs(half.y), std::fabs(half.z))));
}

BulletPtr<btCollisionShape> SphereCollider::CreateShape(Vector3 scale) const {
    // A sphere cannot stretch, so the largest axis wins: radius 0.5 at scale (1, 2, 3) gives 1.5.
    const float largest = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    return BulletPtr<btCollisionShape>(new btSphereShape(radius * largest));
}

}  // namespace Engine
