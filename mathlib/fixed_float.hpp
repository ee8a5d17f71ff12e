#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

namespace GameCore {

// A decimal fixed-point number with two fractional digits: Value is the number times 100.
// Arithmetic goes through single precision (ToFloat) and back through Create, which
// rounds half to even and saturates.
class FixedFloat {
public:
    std::int64_t Value = 0;

    constexpr FixedFloat() = default;

    static FixedFloat Create(float value);
    static FixedFloat Create(std::int32_t value);
    static constexpr FixedFloat CreateRawData(std::int64_t raw) {
        FixedFloat f;
        f.Value = raw;
        return f;
    }
    static constexpr FixedFloat Zero() { return FixedFloat{}; }

    float ToFloat() const;
    double ToDouble() const;
    std::string ToString() const;

    static FixedFloat Clamp(FixedFloat value, FixedFloat min, FixedFloat max);
    static FixedFloat Clamp(float value, float min, float max);
    static FixedFloat Clamp(FixedFloat value, float min, float max);

    // Multiplies the raw value by itself (2.00 squared reads as 400.00), saturating.
    FixedFloat Square() const;
    static FixedFloat Sqrt(float value);
    static FixedFloat Sqrt(FixedFloat value);
    FixedFloat ToOtherMark() const;

    bool Equals(FixedFloat other) const { return Value == other.Value; }
    // Only another FixedFloat can be equal: a float or an integer is a different type.
    template <typename T>
    requires(!std::is_same_v<T, FixedFloat>) bool Equals(const T&) const { return false; }
    int CompareTo(FixedFloat other) const;
    std::int32_t GetHashCode() const { return static_cast<std::int32_t>(Value); }

    friend FixedFloat operator+(FixedFloat a, FixedFloat b);
    friend FixedFloat operator-(FixedFloat a, FixedFloat b);
    friend FixedFloat operator*(FixedFloat a, FixedFloat b);
    friend FixedFloat operator/(FixedFloat a, FixedFloat b);

    friend bool operator==(FixedFloat a, FixedFloat b) { return a.Value == b.Value; }
    friend auto operator<=>(FixedFloat a, FixedFloat b) { return a.Value <=> b.Value; }
};

// Mixed operands are converted with Create first, so they are rounded to two decimals.
template <typename T>
concept FixedOperand = std::is_same_v<T, float> || std::is_same_v<T, std::int32_t>;

template <FixedOperand T>
FixedFloat operator+(FixedFloat a, T b) {
    return a + FixedFloat::Create(b);
}
template <FixedOperand T>
FixedFloat operator+(T a, FixedFloat b) {
    return FixedFloat::Create(a) + b;
}
template <FixedOperand T>
FixedFloat operator-(FixedFloat a, T b) {
    return a - FixedFloat::Create(b);
}
template <FixedOperand T>
FixedFloat operator-(T a, FixedFloat b) {
    return FixedFloat::Create(a) - b;
}
template <FixedOperand T>
FixedFloat operator*(FixedFloat a, T b) {
    return a * FixedFloat::Create(b);
}
template <FixedOperand T>
FixedFloat operator*(T a, FixedFloat b) {
    return FixedFloat::Create(a) * b;
}
template <FixedOperand T>
FixedFloat operator/(FixedFloat a, T b) {
    return a / FixedFloat::Create(b);
}
template <FixedOperand T>
FixedFloat operator/(T a, FixedFloat b) {
    return FixedFloat::Create(a) / b;
}

template <FixedOperand T>
bool operator==(FixedFloat a, T b) {
    return a == FixedFloat::Create(b);
}
template <FixedOperand T>
auto operator<=>(FixedFloat a, T b) {
    return a <=> FixedFloat::Create(b);
}

}  // namespace GameCore

template <>
struct std::hash<GameCore::FixedFloat> {
    std::size_t operator()(GameCore::FixedFloat f) const noexcept {
        return std::hash<std::int64_t>{}(f.Value);
    }
};
