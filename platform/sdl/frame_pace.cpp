/*
 * Picks a frame rate from the time since the last input, raised while a recent fast motion holds.
 */
#include "platform/sdl/frame_pace.hpp"

#include <algorithm>
#include <cmath>

namespace Engine {

void FramePace::Motion(double now, double heightsPerSecond) {
    // Written as a negation so that a NaN speed is turned away as well.
    if (!(heightsPerSecond > 0)) {
        return;
    }
    // A speed of 0.255 gives 25.5, so 26 frames a second.
    const double wanted = std::ceil(heightsPerSecond / kLargestStep);
    const int rate = wanted >= kFullRate ? kFullRate : static_cast<int>(wanted);
    // A slower motion does not cut short the hold of a faster one.
    if (rate > kStillRate && (rate >= motionRate_ || now >= motionUntil_)) {
        motionRate_ = rate;
        motionUntil_ = now + kMotionHold;
    }
}

int FramePace::Rate(double now) const {
    const double quiet = now - lastInput_;
    int rate = quiet >= kStillAfter ? kStillRate : quiet >= kCalmAfter ? kCalmRate : kFullRate;
    if (now < motionUntil_) {
        rate = std::max(rate, motionRate_);
    }
    return target_ > 0 ? std::min(rate, target_) : rate;
}

}  // namespace Engine
