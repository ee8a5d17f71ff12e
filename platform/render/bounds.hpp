/*
 * Stores a box as centre and half-size and derives the corners on demand; growing it goes through
 * the corners and back.
 */
#pragma once

#include <algorithm>

#include "platform/core/vector3.hpp"

namespace Engine {

// An axis-aligned box given by its centre and half-size.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    Bounds() = default;
    // Takes the full size, which is halved for storage.
    Bounds(Vector3 center_, Vector3 size) : center(center_), extents(size * 0.5f) {}

    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    Vector3 Size() const { return extents * 2.0f; }
    void SetMinMax(Vector3 min, Vector3 max) {
        extents = (max - min) * 0.5f;
        center = min + extents;
    }
    void Encapsulate(Vector3 p) {
        Vector3 lo = Min(), hi = Max();
        // On one axis, a box from -1 to 1 that takes in 3 becomes centre 1, extent 2.
        SetMinMax({std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)},
                  {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)});
    }
    // Points exactly on a face count as inside.
    bool Contains(Vector3 p) const {
        Vector3 lo = Min(), hi = Max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z &&
               p.z <= hi.z;
    }
    bool operator==(const Bounds&) const = default;
};

}  // namespace Engine
