/*
 * Computes the value of an easing curve at one moment from a start value, a signed distance, the
 * elapsed time and the duration. Each curve first turns time into clamped progress through T or U,
 * then shapes it with a power, sine, exponential or circle. The functions hold no state, so they
 * can be called in any order; Ease picks one of them from a table.
 */
#include "util/spline_interpolate.hpp"

#include <array>
#include <cmath>

namespace Utilities {

namespace {

constexpr float kHalfPi = 1.5707964f;
constexpr float kPi = 3.1415927f;

// Progress in [0, 1]: 1 once the duration has passed.
float T(float e, float duration) {
    // The duration must be above 0: with 0 and e = 0 this is 0 / 0, a NaN. Only the upper end is
    // clamped, so e must not be negative.
    return e > duration ? 1.0f : e / duration;
}

// Progress over half the duration, for the in-out forms: 2 once the duration has passed.
float U(float e, float duration) {
    // For a duration of 2, e = 0.5 gives 0.5 (first half) and e = 1.5 gives 1.5 (second half).
    return e > duration ? 2.0f : e / (duration / 2.0f);
}

float Pow2(float exponent) {
    return std::pow(2.0f, exponent);
}

}  // namespace

float SplineInterpolate::Linear(float s, float d, float e, float duration) {
    return s + d * T(e, duration);
}

float SplineInterpolate::EaseInQuad(float s, float d, float e, float duration) {
    const float t = T(e, duration);
    return s + d * t * t;
}

float SplineInterpolate::EaseOutQuad(float s, float d, float e, float duration) {
    const float t = T(e, duration);
    // t * (t - 2) falls from 0 to -1, hence the minus sign: t = 0.5 gives -0.75, so s + 0.75 d.
    return s - d * t * (t - 2.0f);
}

float SplineInterpolate::EaseInOutQuad(float s, float d, float e, float duration) {
    const float u = U(e, duration);
    if (u < 1.0f) {
        return s + d / 2.0f * u * u;
    }
    // v runs from 0 to 1 here. At v = 0 the result is s + d / 2, where the first half ends, and at
    // v = 1 it is s + d.
    const float v = u - 1.0f;
    return s - d / 2.0f * (v * (v - 2.0f) - 1.0f);
}

float SplineInterpolate::EaseInCubic(float s, float d, float e, float duration) {
    const float t = T(e, duration);
    return s + d * t * t * t;
}

float SplineInterpolate::EaseOutCubic(float s, float d, float e, float duration) {
    // v runs from -1 to 0, so its cube plus 1 rises from 0 to 1: t = 0.5 gives 1 - 0.125 = 0.875
    // of the distance.
    const float v = T(e, duration) - 1.0f;
    return s + d * (v * v * v + 1.0f);
}

float SplineInterpolate::EaseInOutCubic(float s, float d, float e, float duration) {
    const float u = U(e, duration);
    if (u < 1.0f) {
        return s + d / 2.0f * u * u * u;
    }
    // Shifted by 2, not by 1 as in the quad form: v runs from -1 to 0 and the bracket from 1 to 2,
    // which joins the halves at s + d / 2.
    const float v = u - 2.0f;
    return s + d / 2.0f * (v * v * v + 2.0f);
}

float SplineInterpolate::EaseInQuart(float s, float d, float e, float duration) {
    const float t = T(e, duration);
    return s + d * t * t * t * t;
}

float SplineInterpolate::EaseOutQuart(float s, float d, float e, float duration) {
    const float v = T(e, duration) - 1.0f;
    // An even power drops the sign of v, so the bracket falls from 0 to -1 and has to be
    // subtracted.
    return s - d * (v * v * v * v - 1.0f);
}

float SplineInterpolate::EaseInOutQuart(float s, float d, float e, float duration) {
    const float u = U(e, duration);
    if (u < 1.0f) {
        return s + d / 2.0f * u * u * u * u;
    }
    const float v = u - 2.0f;
    return s - d / 2.0f * (v * v * v * v - 2.0f);
}

float SplineInterpolate::EaseInQuint(float s, float d, float e, float duration) {
    const float t = T(e, duration);
    return s + d * t * t * t * t * t;
}

float SplineInterpolate::EaseOutQuint(float s, float d, float e, float duration) {
    const float v = T(e, duration) - 1.0f;
    return s + d * (v * v * v * v * v + 1.0f);
}

float SplineInterpolate::EaseInOutQuint(float s, float d, float e, float duration) {
    const float u = U(e, duration);
    if (u < 1.0f) {
        return s + d / 2.0f * u * u * u * u * u;
    }
    const float v = u - 2.0f;
    return s + d / 2.0f * (v * v * v * v * v + 2.0f);
}

float SplineInterpolate::EaseInSine(float s, float d, float e, float duration) {
    return s + d - d * std::cos(T(e, duration) * kHalfPi);
}

float SplineInterpolate::EaseOutSine(float s, float d, float e, float duration) {
    return s + d * std::sin(T(e, duration) * kHalfPi);
}

float SplineInterpolate::EaseInOutSine(float s, float d, float e, float duration) {
    return s - d / 2.0f * (std::cos(kPi * T(e, duration)) - 1.0f);
}

float SplineInterpolate::EaseInExpo(float s, float d, float e, float duration) {
    // At t = 0 the power is 1/1024, so the curve starts slightly off s; at t = 1 it reaches s + d.
    return s + d * Pow2(10.0f * (T(e, duration) - 1.0f));
}

float SplineInterpolate::EaseOutExpo(float s, float d, float e, float duration) {
    return s + d * (1.0f - Pow2(-10.0f * T(e, duration)));
}

float SplineInterpolate::EaseInOutExpo(float s, float d, float e, float duration) {
    const float u = U(e, duration);
    if (u < 1.0f) {
        return s + d / 2.0f * Pow2(10.0f * (u - 1.0f));
    }
    // Both halves give s + d / 2 at u = 1. At u = 2 the result is d / 2048 short of s + d.
    return s + d / 2.0f * (2.0f - Pow2(-10.0f * (u - 1.0f)));
}

float SplineInterpolate::EaseInCirc(float s, float d, float e, float duration) {
    const float t = T(e, duration);
    // The clamp in T keeps the root's argument from going negative late in time, which would give
    // NaN.
    return s - d * (std::sqrt(1.0f - t * t) - 1.0f);
}

float SplineInterpolate::EaseOutCirc(float s, float d, float e, float duration) {
    const float v = T(e, duration) - 1.0f;
    return s + d * std::sqrt(1.0f - v * v);
}

float SplineInterpolate::EaseInOutCirc(float s, float d, float e, float duration) {
    const float u = U(e, duration);
    if (u < 1.0f) {
        return s - d / 2.0f * (std::sqrt(1.0f - u * u) - 1.0f);
    }
    const float v = u - 2.0f;
    return s + d / 2.0f * (std::sqrt(1.0f - v * v) + 1.0f);
}

SplineInterpolate::Function SplineInterpolate::Ease(EaseType type) {
    // The enum value is the index, so this order must match the EaseType numbers: EaseOutCubic = 5
    // picks the sixth entry.
    static constexpr std::array<Function, 22> kEases{
        Linear,         EaseInQuad,  EaseOutQuad,  EaseInOutQuad,  EaseInCubic, EaseOutCubic,
        EaseInOutCubic, EaseInQuart, EaseOutQuart, EaseInOutQuart, EaseInQuint, EaseOutQuint,
        EaseInOutQuint, EaseInSine,  EaseOutSine,  EaseInOutSine,  EaseInExpo,  EaseOutExpo,
        EaseInOutExpo,  EaseInCirc,  EaseOutCirc,  EaseInOutCirc};
    // Kept signed so that a negative value is caught by the range test before the cast to size_t.
    const auto index = static_cast<std::int32_t>(type);
    if (index < 0 || index >= static_cast<std::int32_t>(kEases.size())) {
        return nullptr;
    }
    return kEases[static_cast<std::size_t>(index)];
}

}  // namespace Utilities
