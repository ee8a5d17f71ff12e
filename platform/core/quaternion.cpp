/*
 * Builds, combines and interpolates rotations and converts them to and from degrees. Builders
 * given an input without a direction, such as a zero axis, fall back to the identity. LookRotation
 * goes through a basis matrix, Euler and the half-turn case of FromToRotation go through
 * AngleAxis, and RotateTowards is a Slerp whose fraction comes from Angle. The products and Slerp
 * take their operands as given and count on unit length.
 */
#include "platform/core/quaternion.hpp"

#include <cmath>
#include <ostream>

namespace Engine {

namespace {

// Rotation whose columns are the given orthonormal basis.
Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 forward) {
    const float m00 = right.x, m01 = up.x, m02 = forward.x;
    const float m10 = right.y, m11 = up.y, m12 = forward.y;
    const float m20 = right.z, m21 = up.z, m22 = forward.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    // The trace is 4 * w * w - 1, so this branch means |w| > 0.5 and the divisor stays well away
    // from zero. The identity has trace 3, giving s = 0.25 and w = 0.25 / 0.25 = 1.
    if (trace > 0.0f) {
        const float s = 0.5f / std::sqrt(trace + 1.0f);
        q = {(m21 - m12) * s, (m02 - m20) * s, (m10 - m01) * s, 0.25f / s};
    } else if (m00 > m11 && m00 > m22) {
        // With w small, the largest diagonal entry tells which of x, y and z is largest and fit to
        // divide by. A half turn about x has the diagonal 1, -1, -1, so s = 4 and x = 1.
        const float s = 2.0f * std::sqrt(1.0f + m00 - m11 - m22);
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = 2.0f * std::sqrt(1.0f + m11 - m00 - m22);
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = 2.0f * std::sqrt(1.0f + m22 - m00 - m11);
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

}  // namespace

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const Vector3 n = axis.Normalized();
    if (n == Vector3::Zero()) {
        return Identity();
    }
    const float half = degrees * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    // EulerAngles inverts exactly this factor order, so the two have to change together.
    return AngleAxis(yDegrees, Vector3::Up()) * AngleAxis(xDegrees, Vector3::Right()) *
           AngleAxis(zDegrees, Vector3::Forward());
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 f = forward.Normalized();
    if (f == Vector3::Zero()) {
        return Identity();
    }
    Vector3 right = Vector3::Cross(up, f).Normalized();
    if (right == Vector3::Zero()) {
        // Up is parallel to forward: any right perpendicular to forward will do.
        const Vector3 helper = std::fabs(f.x) < 0.9f ? Vector3::Right() : Vector3::Forward();
        // The helper lies at least 25 degrees off the line of f, so its projection cannot shrink
        // to zero.
        right = Vector3::ProjectOnPlane(helper, f).Normalized();
    }
    return FromBasis(right, Vector3::Cross(f, right), f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = from.Normalized();
    const Vector3 b = to.Normalized();
    if (a == Vector3::Zero() || b == Vector3::Zero()) {
        return Identity();
    }
    const float d = Vector3::Dot(a, b);
    if (d >= 1.0f - 1e-6f) {
        return Identity();
    }
    // Opposite directions give a zero cross product and 1 + d = 0, which hold no axis, so a half
    // turn about some perpendicular axis is used.
    if (d <= -1.0f + 1e-6f) {
        Vector3 axis = Vector3::Cross(Vector3::Right(), a);
        if (axis.SqrMagnitude() < 1e-6f) {
            axis = Vector3::Cross(Vector3::Up(), a);
        }
        return AngleAxis(180.0f, axis);
    }
    const Vector3 c = Vector3::Cross(a, b);
    // The vector part has length sin(angle) and w is 1 + cos(angle), in the same ratio as sine and
    // cosine of half the angle. At 90 degrees both are 1, and normalizing makes them 0.707.
    return Quaternion{c.x, c.y, c.z, 1.0f + d}.Normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    float d = Dot(a, b);
    // q and -q are the same rotation; negating b selects the shorter arc.
    if (d < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // Close to d = 1 the sine used as divisor below approaches zero, so nearby rotations are
    // blended linearly and normalized.
    if (d > 0.9995f) {
        return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                          a.w + (b.w - a.w) * t}
            .Normalized();
    }
    const float theta = std::acos(d);
    const float sinTheta = std::sin(theta);
    const float wa = std::sin((1.0f - t) * theta) / sinTheta;
    const float wb = std::sin(t * theta) / sinTheta;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float angle = Angle(from, to);
    // The tiny-angle test keeps the division below away from zero. With 90 degrees to go and
    // maxDegrees 30, Slerp gets t = 1/3; a negative maxDegrees clamps to t = 0 and stays at
    // `from`.
    if (angle <= maxDegrees || angle < 1e-4f) {
        return to;
    }
    return Slerp(from, to, maxDegrees / angle);
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // The absolute value makes q and -q count as equal. Rounding can push d past 1, where acos
    // would return NaN.
    const float d = std::fabs(Dot(a.Normalized(), b.Normalized()));
    return d >= 1.0f ? 0.0f : 2.0f * std::acos(d) * Mathf::Rad2Deg;
}

Quaternion Quaternion::Inverse(Quaternion q) {
    const float n = Dot(q, q);
    if (n < 1e-12f) {
        return Identity();
    }
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

Vector3 Quaternion::EulerAngles() const {
    const Quaternion q = Normalized();
    const float m12 = 2.0f * (q.y * q.z - q.w * q.x);
    float ex, ey, ez;
    // m12 is -sin(x). Near 1 or -1, cos(x) vanishes, and as a factor of both arguments in each
    // atan2 here it would leave them only rounding noise.
    if (std::fabs(m12) < 0.99999f) {
        ex = std::asin(-m12);
        ey = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
        ez = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z));
    } else {
        // Looking straight up or down: the y and z turns coincide; put it all on y.
        ex = m12 < 0.0f ? Mathf::Pi / 2.0f : -Mathf::Pi / 2.0f;
        ey = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z));
        ez = 0.0f;
    }
    return {Mathf::WrapAngle(ex * Mathf::Rad2Deg), Mathf::WrapAngle(ey * Mathf::Rad2Deg),
            Mathf::WrapAngle(ez * Mathf::Rad2Deg)};
}

Quaternion Quaternion::Normalized() const {
    const float n = std::sqrt(x * x + y * y + z * z + w * w);
    if (n < 1e-12f) {
        return Identity();
    }
    return {x / n, y / n, z / n, w / n};
}

Quaternion Quaternion::operator*(Quaternion o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::operator*(Vector3 v) const {
    const Vector3 u{x, y, z};
    // Gives q * v * inverse(q) for a unit quaternion with just two cross products; another length
    // would distort the vector.
    const Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
}

std::ostream& operator<<(std::ostream& out, const Quaternion& q) {
    return out << '(' << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ')';
}

}  // namespace Engine
