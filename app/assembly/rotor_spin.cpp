/*
 * Adds rate times frame time to an angle, which fmod keeps within 360 degrees of zero so float
 * precision holds on long runs.
 */
#include "app/assembly/rotor_spin.hpp"

#include <cmath>

#include "platform/core/clock.hpp"
#include "platform/core/transform.hpp"

namespace Tycoon::Scene {

void RotorSpin::OnFrame() {
    angle_ = std::fmod(angle_ + degreesPerSecond * Time().DeltaTime(), 360.0f);
    GetTransform().SetLocalEulerAngles({0.0f, angle_, 0.0f});
}

}  // namespace Tycoon::Scene
