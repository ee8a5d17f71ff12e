#pragma once

#include <cmath>

#include "platform/core/vector3.hpp"

namespace Engine {

// A half-line; the direction is kept normalized.
struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::Forward();

    Ray() = default;
    Ray(Vector3 origin_, Vector3 direction_)
        : origin(origin_), direction(direction_.Normalized()) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// The points p with Dot(normal, p) + distance == 0.
struct Plane {
    Vector3 normal = Vector3::Up();
    float distance = 0.0f;

    Plane() = default;
    Plane(Vector3 normal_, float distance_) : normal(normal_.Normalized()), distance(distance_) {}
    // The plane through a point with the given normal.
    Plane(Vector3 normal_, Vector3 point)
        : normal(normal_.Normalized()), distance(-Vector3::Dot(normal_.Normalized(), point)) {}

    float GetDistanceToPoint(Vector3 p) const { return Vector3::Dot(normal, p) + distance; }

    // Where the ray meets the plane, as a distance along it. False when the ray runs
    // parallel to the plane (enter 0) or meets it behind its origin (enter negative).
    bool Raycast(const Ray& ray, float& enter) const {
        const float along = Vector3::Dot(ray.direction, normal);
        const float toPlane = -Vector3::Dot(ray.origin, normal) - distance;
        if (std::fabs(along) < 1e-7f) {
            enter = 0.0f;
            return false;
        }
        enter = toPlane / along;
        return enter > 0.0f;
    }
};

}  // namespace Engine
