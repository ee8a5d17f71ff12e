#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/vector3.hpp"

class btCollisionObject;
class btCollisionShape;
class btTransform;

namespace Engine {

class Collider;
struct RaycastHit;

// The solid colliders within reach of a point, gathered once so that many short rays from
// there (a car's fan of distance rays) test only those few shapes. Boxes and spheres are
// tested analytically; other shapes go through Bullet's test for the one object.
class RayTargets {
public:
    // The closest target along the ray, as PhysicsSystem::Raycast reports it.
    bool Raycast(Vector3 origin, Vector3 direction, float length, RaycastHit& hit) const;
    bool Empty() const { return targets_.empty(); }
    std::size_t Size() const { return targets_.size(); }

private:
    friend class PhysicsSystem;

    enum class Shape : std::uint8_t { Box, Sphere, Other };
    struct Target {
        Shape shape = Shape::Box;
        Collider* collider = nullptr;
        Vector3 center;
        // The box's axes in world space (unit length) and its half extents along them;
        // a sphere's radius is extent.x.
        Vector3 axes[3];
        Vector3 extent;
        // For any other shape: the Bullet object and the compound child (-1 for none).
        const btCollisionObject* object = nullptr;
        int child = -1;
    };

    void Clear() { targets_.clear(); }
    void Reserve(std::size_t targets) { targets_.reserve(targets); }
    // The object's shape, or each child of a compound, as the collider at the same place
    // in `parts`.
    void AddObject(const btCollisionObject& object, std::span<Collider* const> parts);
    void AddShape(const btCollisionShape& shape, const btTransform& pose, Collider* collider,
                  const btCollisionObject& object, int child);

    std::vector<Target> targets_;
};

}  // namespace Engine
