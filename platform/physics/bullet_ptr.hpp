#pragma once

#include <memory>

class btCollisionObject;
class btCollisionShape;
class btRigidBody;

namespace Engine {

class MaskedVehicleRaycaster;
class SubsteppedVehicle;

// Deletes the physics' Bullet objects where Bullet's headers are in view, so that the
// public physics headers can own them without including Bullet.
struct BulletDelete {
    void operator()(btCollisionObject* object) const;
    void operator()(btCollisionShape* shape) const;
    void operator()(btRigidBody* body) const;
    void operator()(MaskedVehicleRaycaster* raycaster) const;
    void operator()(SubsteppedVehicle* vehicle) const;
};

template <class T>
using BulletPtr = std::unique_ptr<T, BulletDelete>;

}  // namespace Engine
