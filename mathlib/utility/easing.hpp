#pragma once

namespace GameCore {

struct Easing {
    // Cubic ease-out; changeValue is the change from startValue, not the end value.
    static float EaseOutCubic(float currentTime, float startValue, float changeValue,
                              float totalTime);
};

}  // namespace GameCore
