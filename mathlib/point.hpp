#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace GameCore {

// Integer point. Rectangles hold their location as a shared point object.
class PointI {
public:
    std::int32_t X = 0;
    std::int32_t Y = 0;

    PointI() = default;
    PointI(std::int32_t x, std::int32_t y) : X(x), Y(y) {}

    std::string ToString() const;
    // Saturates at the largest int32 instead of overflowing.
    std::int32_t sqrMagnitude() const;
    float magnitude() const;
    bool Equals(const std::shared_ptr<PointI>& other) const;
    std::int32_t GetHashCode() const { return X ^ Y; }

    friend PointI operator+(const PointI& a, const PointI& b);
    friend PointI operator-(const PointI& a, const PointI& b);
};

class PointF {
public:
    float X = 0.0f;
    float Y = 0.0f;

    PointF() = default;
    PointF(float x, float y) : X(x), Y(y) {}

    std::string ToString() const;
    float sqrMagnitude() const { return X * X + Y * Y; }
    float magnitude() const;
    bool Equals(const std::shared_ptr<PointF>& other) const;
    // The coordinates truncated toward zero (saturating), exclusive or.
    std::int32_t GetHashCode() const;

    friend PointF operator+(const PointF& a, const PointF& b) { return {a.X + b.X, a.Y + b.Y}; }
    friend PointF operator-(const PointF& a, const PointF& b) { return {a.X - b.X, a.Y - b.Y}; }
};

}  // namespace GameCore
