#pragma once

#include "platform/core/component.hpp"
#include "platform/core/quaternion.hpp"
#include "platform/core/vector3.hpp"
#include "platform/physics/bullet_ptr.hpp"
#include "platform/physics/fresh_on_copy.hpp"
#include "platform/physics/physics_proxy.hpp"

namespace Engine {

class PhysicsSystem;
class RigidBody;

// A collision shape on a scene object. With a RigidBody on the same object it becomes part
// of that body; otherwise it is a static obstacle, or a trigger volume when `isTrigger`.
// Triggers report enter and leave to the components of both objects; they pair with
// moving bodies only.
class Collider : public Component {
public:
    // Scene wiring
    bool isTrigger = false;
    Vector3 center;

    // The body this collider is part of, or null for a static collider or a trigger.
    RigidBody* AttachedRigidBody() const;

    // The shape at the object's world scale, centred on the collider's origin.
    virtual BulletPtr<btCollisionShape> CreateShape(Vector3 scale) const = 0;

    ~Collider() override;

protected:
    Collider() = default;
    Collider(const Collider&) = default;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsSystem;

    // A collider that is not part of a body owns its Bullet object.
    struct Standalone {
        BulletPtr<btCollisionShape> shape;
        BulletPtr<btCollisionObject> object;
        PhysicsProxy proxy;
        PhysicsSystem* system = nullptr;
    };
    FreshOnCopy<Standalone> own_;
};

class BoxCollider : public Collider {
public:
    // Scene wiring
    Vector3 size = Vector3::One();

    BulletPtr<btCollisionShape> CreateShape(Vector3 scale) const override;
};

class SphereCollider : public Collider {
public:
    // Scene wiring
    float radius = 0.5f;

    BulletPtr<btCollisionShape> CreateShape(Vector3 scale) const override;
};

}  // namespace Engine
