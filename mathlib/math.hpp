#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "mathlib/point.hpp"
#include "mathlib/vector.hpp"

namespace GameCore {

// Angle, distance and spline helpers on single-precision vectors.
class Math {
public:
    // Angle from fwd to targetDir about the y axis, in degrees in [0, 360).
    static float ContAngle(Vector3 fwd, Vector3 targetDir);
    // The sign of dot(cross(fwd, targetDir), up): 1, -1 or 0.
    static std::int32_t AngleDir(Vector3 fwd, Vector3 targetDir, Vector3 up);
    // Whether the direction to targetPos is within half of sightRange degrees of dir.
    static bool InSight(Vector3 pos, Vector3 dir, Vector3 targetPos, float sightRange);
    static bool InDistance(Vector3 pos, Vector3 targetPos, float distance);
    static float ManhattanDistance(const PointF& a, const PointF& b);
    static float ManhattanDistance(const PointI& a, const PointI& b);
    // Catmull-Rom through the points at t in [0, 1] (t outside is clamped).
    // Throws std::invalid_argument for an empty list.
    static Vector3 Interpolate(std::span<const Vector3> points, float t);
    static float ArrayDistance(std::span<const Vector3> points);
    static float ListDistance(const std::vector<Vector3>& points) { return ArrayDistance(points); }
    // Turns dirVec by fAngle degrees in the x-z plane; the result's y is always 0.
    static Vector3 Rotate(Vector3 dirVec, float fAngle);
    static bool VectorApproximately(Vector3 a, Vector3 b);
};

}  // namespace GameCore
