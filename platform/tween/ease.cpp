/*
 * Maps linear progress to eased progress with one formula per curve and no state. The input is not
 * clamped, and between the ends InBack dips below 0 and OutBack rises above 1, so whoever mixes
 * values with the result must accept progress outside 0..1.
 */
#include "platform/tween/ease.hpp"

namespace Engine {

float Evaluate(Ease ease, float t) {
    constexpr float kBack = 1.70158f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2.0f - t);
        case Ease::InOutQuad:
            // The halves meet at t = 0.5: 2 * 0.25 = 0.5 on the left, -1 + 3 * 0.5 = 0.5 on the
            // right.
            return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            const float u = t - 1.0f;
            return u * u * u + 1.0f;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) {
                return 4.0f * t * t * t;
            }
            const float u = 2.0f * t - 2.0f;
            return 0.5f * u * u * u + 1.0f;
        }
        case Ease::InBack:
            return t * t * ((kBack + 1.0f) * t - kBack);
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return u * u * ((kBack + 1.0f) * u + kBack) + 1.0f;
        }
        case Ease::OutBounce: {
            constexpr float n = 7.5625f, d = 2.75f;
            if (t < 1.0f / d) {
                return n * t * t;
            }
            if (t < 2.0f / d) {
                // Each later arc is the same parabola shifted to its own lowest point; this one
                // bottoms out at t = 1.5 / 2.75, where the result is 0.75.
                t -= 1.5f / d;
                return n * t * t + 0.75f;
            }
            if (t < 2.5f / d) {
                t -= 2.25f / d;
                return n * t * t + 0.9375f;
            }
            t -= 2.625f / d;
            return n * t * t + 0.984375f;
        }
    }
    // Reached only when `ease` holds none of the listed values; progress then stays linear.
    return t;
}

}  // namespace Engine
