#pragma once

#include <cstdint>
#include <functional>

#include "util/generator.hpp"

namespace Utilities {

// Easing functions and lazy sequences for scripted motion. The eases are Penner's
// equations with the time clamped at the end: every elapsed time past the duration gives
// the end value (the exponential forms stop 1/1024 short of it).
class SplineInterpolate {
public:
    // The value between start and start + distance after elapsedTime of duration.
    using Function = float (*)(float start, float distance, float elapsedTime, float duration);
    // The duration of the current frame, asked once per requested value.
    using FrameTimeSource = std::function<float()>;

    enum class EaseType : std::int32_t {
        Linear = 0,
        EaseInQuad = 1,
        EaseOutQuad = 2,
        EaseInOutQuad = 3,
        EaseInCubic = 4,
        EaseOutCubic = 5,
        EaseInOutCubic = 6,
        EaseInQuart = 7,
        EaseOutQuart = 8,
        EaseInOutQuart = 9,
        EaseInQuint = 10,
        EaseOutQuint = 11,
        EaseInOutQuint = 12,
        EaseInSine = 13,
        EaseOutSine = 14,
        EaseInOutSine = 15,
        EaseInExpo = 16,
        EaseOutExpo = 17,
        EaseInOutExpo = 18,
        EaseInCirc = 19,
        EaseOutCirc = 20,
        EaseInOutCirc = 21,
    };

    // The ease for a type, or nullptr for a value outside 0 to 21.
    static Function Ease(EaseType type);

    static float Linear(float s, float d, float e, float duration);
    static float EaseInQuad(float s, float d, float e, float duration);
    static float EaseOutQuad(float s, float d, float e, float duration);
    static float EaseInOutQuad(float s, float d, float e, float duration);
    static float EaseInCubic(float s, float d, float e, float duration);
    static float EaseOutCubic(float s, float d, float e, float duration);
    static float EaseInOutCubic(float s, float d, float e, float duration);
    static float EaseInQuart(float s, float d, float e, float duration);
    static float EaseOutQuart(float s, float d, float e, float duration);
    static float EaseInOutQuart(float s, float d, float e, float duration);
    static float EaseInQuint(float s, float d, float e, float duration);
    static float EaseOutQuint(float s, float d, float e, float duration);
    static float EaseInOutQuint(float s, float d, float e, float duration);
    static float EaseInSine(float s, float d, float e, float duration);
    static float EaseOutSine(float s, float d, float e, float duration);
    static float EaseInOutSine(float s, float d, float e, float duration);
    static float EaseInExpo(float s, float d, float e, float duration);
    static float EaseOutExpo(float s, float d, float e, float duration);
    static float EaseInOutExpo(float s, float d, float e, float duration);
    static float EaseInCirc(float s, float d, float e, float duration);
    static float EaseOutCirc(float s, float d, float e, float duration);
    static float EaseInOutCirc(float s, float d, float e, float duration);

    // 0, then the elapsed time after each further frame; the first value at or past duration
    // ends it. Nothing at all when duration <= 0.
    static Generator<float> NewTimer(float duration, FrameTimeSource frameTime);
    // start, start + step, ... while the value is at most end; a step <= 0 never ends.
    static Generator<float> NewCounter(std::int32_t start, std::int32_t end, std::int32_t step);
};

}  // namespace Utilities
