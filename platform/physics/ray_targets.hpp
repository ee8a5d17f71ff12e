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
    // The same for a fan of rays from one origin, one hit per direction (unit length, or
    // zero for a ray that hits nothing; a ray that hits nothing gets no collider and
    // distance -1). Each target is tested once against the whole fan: the rays that pass
    // far from it skip the exact test.
    void RaycastFan(Vector3 origin, std::span<const Vector3> directions, float length,
                    std::span<RaycastHit> hits) const;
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
    // The exact test of one ray (unit direction) against one target.
    static bool Cross(const Target& target, Vector3 origin, Vector3 unit, float length,
                      float& distance, Vector3& normal);
    // The object's shape, or each child of a compound, as the collider at the same place
    // in `parts`.
    void AddObject(const btCollisionObject& object, std::span<Collider* const> parts);
    void AddShape(const btCollisionShape& shape, const btTransform& pose, Collider* collider,
                  const btCollisionObject& object, int child);

    std::vector<Target> targets_;
};

}  // namespace Engine
