#pragma once

#include "platform/core/component.hpp"

namespace Tycoon::Scene {

// Turns its object about its own vertical axis at a steady rate on the frame clock, as a
// drone's rotor does while it is in the air (the drone is hidden when it is not).
class RotorSpin : public Engine::Component {
public:
    // Scene wiring
    // Degrees per second; a negative rate turns the other way.
    float degreesPerSecond = 900.0f;

    float Angle() const { return angle_; }

protected:
    void OnFrame() override;

private:
    float angle_ = 0.0f;
};

}  // namespace Tycoon::Scene
