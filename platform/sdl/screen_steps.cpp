/*
 * Keeps one record per list index and folds edge movements into a per-frame maximum, so BeginFrame
 * must come before that frame's At calls.
 */
#include "platform/sdl/screen_steps.hpp"

#include <algorithm>
#include <cmath>

namespace Engine {

void ScreenSteps::BeginFrame() {
    ++frame_;
    largest_ = 0;
}

void ScreenSteps::At(std::size_t index, const void* thing, const Rect& place) {
    if (index >= seen_.size()) {
        seen_.resize(index + 1);
    }
    Seen& seen = seen_[index];
    // A thing last seen in frame 4 is compared in frame 5, not in 6.
    if (seen.thing == thing && seen.frame + 1 == frame_) {
        const Rect& was = seen.place;
        largest_ = std::max(
            {largest_, std::abs(place.XMin() - was.XMin()), std::abs(place.XMax() - was.XMax()),
             std::abs(place.YMin() - was.YMin()), std::abs(place.YMax() - was.YMax())});
    }
    seen = {thing, place, frame_};
}

}  // namespace Engine
