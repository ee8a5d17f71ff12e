/*
 * Evaluates a cubic ease-out curve in closed form, without clamping the time.
 */
#include "mathlib/utility/easing.hpp"

namespace GameCore {

float Easing::EaseOutCubic(float currentTime, float startValue, float changeValue,
                           float totalTime) {
    // u runs from -1 at the start to 0 at totalTime, which must not be 0. At half time u is -0.5,
    // so 0.875 of the change is done.
    const float u = currentTime / totalTime - 1.0f;
    return (u * u * u + 1.0f) * changeValue + startValue;
}

}  // namespace GameCore
