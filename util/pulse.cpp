/*
 * Scales the object along a cosine while the condition holds and sets the scale back to 1
 * otherwise.
 */
#include "util/pulse.hpp"

#include <cmath>

#include "platform/core/clock.hpp"
#include "platform/core/transform.hpp"

namespace Utilities {

void Pulse::OnFrame() {
    pulsing_ = when && when();
    float scale = 1.0f;
    if (pulsing_) {
        phase_ = std::fmod(phase_ + Time().DeltaTime() / period, 1.0);
        // Phase 0 adds nothing and phase 0.5 the full amount, so 0.06 peaks at 1.06.
        scale += amount * static_cast<float>(0.5 - 0.5 * std::cos(phase_ * 2.0 * 3.14159265));
    } else {
        phase_ = 0.0;
    }
    GetTransform().SetLocalScale({scale, scale, scale});
}

void Pulse::OnDisable() {
    GetTransform().SetLocalScale({1, 1, 1});
}

}  // namespace Utilities
