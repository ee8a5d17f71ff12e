#pragma once

#include <array>
#include <iosfwd>

#include "platform/core/quaternion.hpp"
#include "platform/core/vector3.hpp"

namespace Engine {

// A 4x4 matrix acting on column vectors, stored column by column.
struct Matrix4x4 {
    std::array<float, 16> m{};

    static Matrix4x4 Identity();
    static Matrix4x4 Translate(Vector3 t);
    static Matrix4x4 Rotate(Quaternion q);
    static Matrix4x4 Scale(Vector3 s);
    // Translation * rotation * scale.
    static Matrix4x4 TRS(Vector3 t, Quaternion r, Vector3 s);

    float& operator()(int row, int column) { return m[column * 4 + row]; }
    float operator()(int row, int column) const { return m[column * 4 + row]; }

    Matrix4x4 operator*(const Matrix4x4& o) const;
    bool operator==(const Matrix4x4&) const = default;

    // Point with the projective divide; use MultiplyPoint3x4 for affine matrices.
    Vector3 MultiplyPoint(Vector3 p) const;
    Vector3 MultiplyPoint3x4(Vector3 p) const;
    // Direction: ignores the translation.
    Vector3 MultiplyVector(Vector3 v) const;

    // The inverse; the zero matrix when the matrix is singular.
    Matrix4x4 Inverse() const;
    Matrix4x4 Transpose() const;
    Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }
};

std::ostream& operator<<(std::ostream& out, const Matrix4x4& matrix);

}  // namespace Engine
