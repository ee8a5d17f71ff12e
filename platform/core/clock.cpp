/*
 * Turns raw frame durations into bounded steps that add up to scene time.
 */
#include "platform/core/clock.hpp"

#include <algorithm>
#include <cmath>

namespace Engine {

void Clock::SetFixedStep(float seconds) {
    if (seconds > 0.0f && std::isfinite(seconds)) {
        fixedStep_ = seconds;
    }
}

void Clock::SetMaxDeltaTime(float seconds) {
    if (seconds > 0.0f && std::isfinite(seconds)) {
        maxDeltaTime_ = seconds;
    }
}

void Clock::Advance(float seconds) {
    // Infinity and NaN become 0, not the maximum; by default 3 seconds count as 0.25.
    deltaTime_ = std::isfinite(seconds) ? std::clamp(seconds, 0.0f, maxDeltaTime_) : 0.0f;
    time_ += deltaTime_;
    ++frameCount_;
}

}  // namespace Engine
