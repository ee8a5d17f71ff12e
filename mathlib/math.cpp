/*
 * Geometry on plain values with no shared state. Signed angles are built from an unsigned angle
 * plus the sign AngleDir gives, and InSight compares two such headings measured from the z axis.
 * The path helpers treat a span of points as an ordered line, either summing its segments or
 * evaluating a spline through it.
 */
#include "mathlib/math.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "platform/core/mathf.hpp"

namespace GameCore {

namespace {

constexpr float kPi = 3.1415927f;

}  // namespace

float Math::ContAngle(Vector3 fwd, Vector3 targetDir) {
    float angle = Vector3::Angle(fwd, targetDir);
    // A negative side means the turn goes the other way round, so 90 degrees toward -x from +z
    // becomes 270. An angle that rounds to 0 would become 360 here and is folded back to 0.
    if (AngleDir(fwd, targetDir, Vector3{0.0f, 1.0f, 0.0f}) == -1) {
        angle = 360.0f - angle;
        if (angle > 359.9999f) {
            angle -= 360.0f;
        }
    }
    return angle;
}

std::int32_t Math::AngleDir(Vector3 fwd, Vector3 targetDir, Vector3 up) {
    const float d = Vector3::Dot(Vector3::Cross(fwd, targetDir), up);
    if (d > 0.0f) {
        return 1;
    }
    if (d < 0.0f) {
        return -1;
    }
    return 0;
}

bool Math::InSight(Vector3 pos, Vector3 dir, Vector3 targetPos, float sightRange) {
    const Vector3 forward{0.0f, 0.0f, 1.0f};
    const float a1 = ContAngle(forward, dir);
    const float a2 = ContAngle(forward, (targetPos - pos).Normalized());
    return std::fabs(a1 - a2) < sightRange * 0.5f;
}

bool Math::InDistance(Vector3 pos, Vector3 targetPos, float distance) {
    return (pos - targetPos).Magnitude() < distance;
}

float Math::ManhattanDistance(const PointF& a, const PointF& b) {
    return std::fabs(a.X - b.X) + std::fabs(a.Y - b.Y);
}

float Math::ManhattanDistance(const PointI& a, const PointI& b) {
    // Widening before subtracting keeps distant int32 coordinates from overflowing.
    return static_cast<float>(std::llabs(std::int64_t{a.X} - b.X) +
                              std::llabs(std::int64_t{a.Y} - b.Y));
}

Vector3 Math::Interpolate(std::span<const Vector3> points, float t) {
    if (points.empty()) {
        throw std::invalid_argument("Interpolate needs at least one point");
    }
    const std::size_t n = points.size();
    // Not-a-number counts as 0, because converting it to an index below would be undefined.
    const float clamped = std::isnan(t) ? 0.0f : std::fmin(std::fmax(t, 0.0f), 1.0f);
    const float s = static_cast<float>(n - 1) * clamped;
    // Splits the position into segment i and fraction u. With 5 points and t = 0.625, s is 2.5, so
    // i is 2, u is 0.5 and the four control points are 1 to 4. The min guards against n - 1
    // rounding up as a float.
    const auto i = std::min(static_cast<std::size_t>(std::floor(s)), n - 1);
    // Neighbours past either end repeat the end point, so one point yields itself and t = 1 yields
    // the last point.
    const std::size_t i2 = i + 1 < n ? i + 1 : i;
    const std::size_t i3 = i2 + 1 < n ? i2 + 1 : i2;
    const Vector3 p0 = points[i == 0 ? 0 : i - 1];
    const Vector3 p1 = points[i];
    const Vector3 p2 = points[i2];
    const Vector3 p3 = points[i3];
    const float u = s - static_cast<float>(i);
    return 0.5f * ((-p0 + 3.0f * p1 - 3.0f * p2 + p3) * (u * u * u) +
                   (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * (u * u) + (-p0 + p2) * u + 2.0f * p1);
}

float Math::ArrayDistance(std::span<const Vector3> points) {
    float total = 0.0f;
    // Written as k + 1 < size because size - 1 would wrap around for an empty span.
    for (std::size_t k = 0; k + 1 < points.size(); ++k) {
        total += (points[k] - points[k + 1]).Magnitude();
    }
    return total;
}

Vector3 Math::Rotate(Vector3 dirVec, float fAngle) {
    const float r = fAngle * kPi / 180.0f;
    // Turning (0, 0, 1) by 90 gives about (-1, 0, 0), which ContAngle measures as 270: the two
    // count in opposite directions.
    return {dirVec.x * std::cos(r) - dirVec.z * std::sin(r), 0.0f,
            dirVec.x * std::sin(r) + dirVec.z * std::cos(r)};
}

bool Math::VectorApproximately(Vector3 a, Vector3 b) {
    using Engine::Mathf::Approximately;
    return Approximately(a.x, b.x) && Approximately(a.y, b.y) && Approximately(a.z, b.z);
}

}  // namespace GameCore
