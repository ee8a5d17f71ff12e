#pragma once

#include <vector>

#include "platform/services/haptics_service.hpp"
#include "platform/services/log.hpp"

namespace Engine {

// A desktop has no vibration device: each pulse is recorded and logged at debug level.
class DesktopHaptics : public HapticsService {
public:
    const std::vector<HapticPulse>& Pulses() const { return pulses_; }

protected:
    void Deliver(HapticPulse pulse) override {
        pulses_.push_back(pulse);
        Log::Debug(pulse == HapticPulse::Selection ? "haptics: selection pulse"
                   : pulse == HapticPulse::Medium  ? "haptics: medium pulse"
                                                   : "haptics: success pulse");
    }

private:
    std::vector<HapticPulse> pulses_;
};

}  // namespace Engine
