/*
 * Keeps a flat list of shapes taken from collision objects and casts rays against them without a
 * broadphase. AddObject splits a compound into one target per child; Raycast then finds the
 * nearest crossing of one ray, and RaycastFan does so for many rays from one origin. Boxes and
 * spheres are solved here from values copied when they were added, while other shapes keep a
 * pointer to their object and go through Bullet at each cast. Those objects must therefore outlive
 * the list, and moved boxes and spheres must be gathered again.
 */
#include "platform/physics/ray_targets.hpp"

#include <btBulletCollisionCommon.h>

#include <cmath>
#include <limits>

#include "platform/physics/bullet_convert.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics_system.hpp"

namespace Engine {
namespace {

struct Crossing {
    float distance = std::numeric_limits<float>::infinity();
    Vector3 normal;
};

// Slab test in the box's own frame, from the origin's coordinates along the box's axes
// (relative to its centre). A ray that starts inside misses, as in Bullet.
bool CrossBoxFrom(const float (&along)[3], Vector3 direction, float length,
                  const Vector3 (&axes)[3], Vector3 extent, Crossing& out) {
    const float half[3] = {extent.x, extent.y, extent.z};
    // Each axis narrows the stretch of the ray that lies inside the box. With an origin at -5 on
    // an axis, a half size of 1 and a direction straight along it, that axis gives 4 to 6; a
    // length of 3 ends before 4, so the ray misses.
    float enter = 0.0f;
    float leave = length;
    int enterAxis = -1;
    float enterSign = 0.0f;
    for (int i = 0; i < 3; ++i) {
        const float o = along[i];
        const float d = Vector3::Dot(direction, axes[i]);
        // A ray parallel to this pair of faces does not cross them: it misses when it starts
        // outside them, and otherwise the axis sets no limit. This also avoids dividing by almost
        // zero.
        if (std::fabs(d) < 1e-12f) {
            if (o < -half[i] || o > half[i]) {
                return false;
            }
            continue;
        }
        float near = (-half[i] - o) / d;
        float far = (half[i] - o) / d;
        float sign = -1.0f;
        if (near > far) {
            std::swap(near, far);
            sign = 1.0f;
        }
        // The last pair of faces to be entered is where the ray truly gets into the box, so it
        // gives both the distance and the normal.
        if (near > enter) {
            enter = near;
            enterAxis = i;
            enterSign = sign;
        }
        leave = std::min(leave, far);
        if (enter > leave) {
            return false;
        }
    }
    if (enterAxis < 0) {
        return false;
    }
    out.distance = enter;
    out.normal = axes[enterAxis] * enterSign;
    return true;
}

void OriginInBox(Vector3 origin, const Vector3 (&axes)[3], Vector3 center, float (&along)[3]) {
    const Vector3 offset = origin - center;
    for (int i = 0; i < 3; ++i) {
        along[i] = Vector3::Dot(offset, axes[i]);
    }
}

bool CrossBox(Vector3 origin, Vector3 direction, float length, const Vector3 (&axes)[3],
              Vector3 center, Vector3 extent, Crossing& out) {
    float along[3];
    OriginInBox(origin, axes, center, along);
    return CrossBoxFrom(along, direction, length, axes, extent, out);
}

bool CrossSphere(Vector3 origin, Vector3 direction, float length, Vector3 center, float radius,
                 Crossing& out) {
    // Solves for the distance t at which offset + t * direction is as long as the radius, which
    // needs a unit direction. A centre 5 ahead with radius 1 gives b = -5, c = 24, a discriminant
    // of 1 and a distance of 4.
    const Vector3 offset = origin - center;
    const float b = Vector3::Dot(offset, direction);
    const float c = Vector3::Dot(offset, offset) - radius * radius;
    if (c <= 0.0f) {
        return false;  // starts inside, as a box
    }
    const float discriminant = b * b - c;
    if (b > 0.0f || discriminant < 0.0f) {
        return false;
    }
    const float distance = -b - std::sqrt(discriminant);
    if (distance > length) {
        return false;
    }
    out.distance = distance;
    out.normal = (offset + direction * distance).Normalized();
    return true;
}

bool CrossOther(const btCollisionObject& object, int child, Vector3 origin, Vector3 direction,
                float length, Crossing& out) {
    const btCollisionShape* shape = object.getCollisionShape();
    btTransform pose = object.getWorldTransform();
    // A child index of zero or more picks one part of a compound, whose own transform is relative
    // to the whole; -1 tests the shape as it is.
    if (child >= 0) {
        const auto* compound = static_cast<const btCompoundShape*>(shape);
        pose = pose * compound->getChildTransform(child);
        shape = compound->getChildShape(child);
    }
    const btVector3 from = ToBullet(origin);
    const btVector3 to = ToBullet(origin + direction * length);
    btCollisionWorld::ClosestRayResultCallback result(from, to);
    btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                    btTransform(btQuaternion::getIdentity(), to),
                                    const_cast<btCollisionObject*>(&object), shape, pose, result);
    if (!result.hasHit()) {
        return false;
    }
    out.distance = result.m_closestHitFraction * length;
    out.normal = FromBullet(result.m_hitNormalWorld.normalized());
    return true;
}

// A sphere holding a target (with a margin for rounding), as seen from a ray's origin:
// the exact test is needed only for the rays that can reach it.
struct Reach {
    Reach(Vector3 origin, Vector3 center, float radius)
        : reach(radius * 1.001f + 1e-3f),
          offset(center - origin),
          distanceSquared(Vector3::Dot(offset, offset)) {}

    // A yes may still turn out a miss; a no is final. The second test takes the centre's squared
    // distance from the ray's line: a centre at (3, 4, 0) from the origin and a ray along x give
    // 25 - 9 = 16, too far for a radius of 2.
    bool MayReach(Vector3 unit, float length) const {
        const float along = Vector3::Dot(offset, unit);
        if (along < -reach || along > length + reach) {
            return false;
        }
        return distanceSquared - along * along <= reach * reach;
    }

    float reach;
    Vector3 offset;
    float distanceSquared;
};

}  // namespace

// A miss leaves the distance infinite and the normal at its default, since the tests write their
// result only when they succeed.
bool RayTargets::Cross(const Target& target, Vector3 origin, Vector3 unit, float length,
                       float& distance, Vector3& normal) {
    Crossing crossing;
    bool crossed = false;
    switch (target.shape) {
        case Shape::Box:
            crossed =
                CrossBox(origin, unit, length, target.axes, target.center, target.extent, crossing);
            break;
        case Shape::Sphere:
            crossed = CrossSphere(origin, unit, length, target.center, target.extent.x, crossing);
            break;
        case Shape::Other:
            crossed = CrossOther(*target.object, target.child, origin, unit, length, crossing);
            break;
    }
    distance = crossing.distance;
    normal = crossing.normal;
    return crossed;
}

void RayTargets::AddShape(const btCollisionShape& shape, const btTransform& pose,
                          Collider* collider, const btCollisionObject& object, int child) {
    Target target;
    target.collider = collider;
    target.center = FromBullet(pose.getOrigin());
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE: {
            target.shape = Shape::Box;
            const btMatrix3x3& basis = pose.getBasis();
            for (int i = 0; i < 3; ++i) {
                target.axes[i] = FromBullet(basis.getColumn(i));
            }
            // Bullet stores a box shrunk by its collision margin; adding the margin back gives the
            // full size.
            target.extent =
                FromBullet(static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin());
            break;
        }
        case SPHERE_SHAPE_PROXYTYPE:
            target.shape = Shape::Sphere;
            target.extent.x = static_cast<const btSphereShape&>(shape).getRadius();
            break;
        default:
            target.shape = Shape::Other;
            target.object = &object;
            target.child = child;
            break;
    }
    targets_.push_back(target);
}

void RayTargets::AddObject(const btCollisionObject& object, std::span<Collider* const> parts) {
    const btCollisionShape& shape = *object.getCollisionShape();
    const btTransform& pose = object.getWorldTransform();
    if (!shape.isCompound()) {
        AddShape(shape, pose, parts.empty() ? nullptr : parts.front(), object, -1);
        return;
    }
    const auto& compound = static_cast<const btCompoundShape&>(shape);
    for (int i = 0; i < compound.getNumChildShapes(); ++i) {
        // Parts must come in the order of the compound's children. A child beyond the list still
        // stops rays, but its hits carry no collider.
        Collider* part = i < static_cast<int>(parts.size()) ? parts[i] : nullptr;
        AddShape(*compound.getChildShape(i), pose * compound.getChildTransform(i), part, object, i);
    }
}

bool RayTargets::Raycast(Vector3 origin, Vector3 direction, float length, RaycastHit& hit) const {
    if (length <= 0.0f || direction == Vector3::Zero()) {
        return false;
    }
    const Vector3 unit = direction.Normalized();
    Crossing best;
    const Target* closest = nullptr;
    for (const Target& target : targets_) {
        Crossing crossing;
        // The comparison is strict, so of two targets at the same distance the one added first
        // wins.
        if (Cross(target, origin, unit, length, crossing.distance, crossing.normal) &&
            crossing.distance < best.distance) {
            best = crossing;
            closest = &target;
        }
    }
    if (closest == nullptr) {
        return false;
    }
    hit.collider = closest->collider;
    hit.object = closest->collider != nullptr ? &closest->collider->GetSceneObject() : nullptr;
    hit.distance = best.distance;
    hit.point = origin + unit * best.distance;
    hit.normal = best.normal;
    return true;
}

void RayTargets::RaycastFan(Vector3 origin, std::span<const Vector3> directions, float length,
                            std::span<RaycastHit> hits) const {
    // The directions must already be unit vectors, unlike in Raycast, and `hits` needs at least as
    // many entries as there are directions. Infinity marks a miss during the search, so that a
    // ray's first crossing counts as nearer.
    constexpr float kMiss = std::numeric_limits<float>::infinity();
    for (std::size_t ray = 0; ray < directions.size(); ++ray) {
        hits[ray] = RaycastHit{};
        hits[ray].distance = kMiss;
    }
    for (const Target& target : targets_) {
        if (length <= 0.0f) {
            break;
        }
        // The sphere around a box reaches its corners: half sizes of 1, 2 and 2 give a radius of
        // 3. Other shapes get infinity, which turns the early rejection off for them.
        const float radius =
            target.shape == Shape::Box ? target.extent.Magnitude()
            : target.shape == Shape::Sphere
                ? target.extent.x
                : kMiss;  // NOLINT(bugprone-narrowing-conversions): infinity stays a float
        const Reach reach(origin, target.center, radius == kMiss ? 0.0f : radius);
        // What every ray's box test starts from, worked out once for the target.
        float inBox[3] = {};
        if (target.shape == Shape::Box) {
            OriginInBox(origin, target.axes, target.center, inBox);
        }
        for (std::size_t ray = 0; ray < directions.size(); ++ray) {
            const Vector3 unit = directions[ray];
            if (unit == Vector3::Zero() || (radius != kMiss && !reach.MayReach(unit, length))) {
                continue;
            }
            Crossing crossing;
            const bool crossed =
                target.shape == Shape::Box
                    ? CrossBoxFrom(inBox, unit, length, target.axes, target.extent, crossing)
                    : Cross(target, origin, unit, length, crossing.distance, crossing.normal);
            if (crossed && crossing.distance < hits[ray].distance) {
                RaycastHit& hit = hits[ray];
                hit.collider = target.collider;
                hit.distance = crossing.distance;
                hit.point = origin + unit * crossing.distance;
                hit.normal = crossing.normal;
            }
        }
    }
    // Callers see a miss as a distance of -1. Objects are looked up here, once for each ray's
    // final hit, rather than at every nearer crossing. Entries of `hits` past the number of
    // directions stay untouched.
    for (RaycastHit& hit : hits.first(directions.size())) {
        if (hit.distance == kMiss) {
            hit.distance = -1.0f;
        } else if (hit.collider != nullptr) {
            hit.object = &hit.collider->GetSceneObject();
        }
    }
}

}  // namespace Engine
