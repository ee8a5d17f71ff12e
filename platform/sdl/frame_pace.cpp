#include "platform/sdl/frame_pace.hpp"

#include <algorithm>

namespace Engine {

int FramePace::Rate(double now) const {
    const double quiet = now - lastInput_;
    const int rate = quiet >= kStillAfter  ? kStillRate
                     : quiet >= kCalmAfter ? kCalmRate
                                           : kFullRate;
    return target_ > 0 ? std::min(rate, target_) : rate;
}

}  // namespace Engine
