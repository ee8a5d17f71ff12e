#include "util/spline_interpolate.hpp"

namespace Utilities {

Generator<float> SplineInterpolate::NewTimer(float duration, FrameTimeSource frameTime) {
    if (duration <= 0.0f) {
        co_return;
    }
    float elapsed = 0.0f;
    co_yield elapsed;
    while (elapsed < duration) {
        elapsed += frameTime();
        co_yield elapsed;
    }
}

Generator<float> SplineInterpolate::NewCounter(std::int32_t start, std::int32_t end,
                                               std::int32_t step) {
    // Counted in 64 bits so that a count near the int32 limit cannot overflow.
    for (std::int64_t value = start; value <= end; value += step) {
        co_yield static_cast<float>(value);
    }
}

}  // namespace Utilities
