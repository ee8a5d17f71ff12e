/*
 * Adds up frame time and, past the threshold, calls the callback if one is set.
 */
#include "mathlib/invoke_interval_repeating.hpp"

namespace GameCore {

void InvokeIntervalRepeating::Update(float deltaTime) {
    _elapseTime += deltaTime;
    // The comparison is strict, and an empty Method is skipped because calling an empty
    // std::function throws.
    if (_elapseTime > IntervalTime && Method) {
        Method();
    }
}

}  // namespace GameCore
