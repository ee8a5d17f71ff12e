#pragma once

#include <vector>

#include "platform/services/haptics_service.hpp"

namespace Engine {

// Haptics without a device: records the pulses that were delivered (not those
// given while switched off).
class HeadlessHaptics : public HapticsService {
public:
    const std::vector<HapticPulse>& Pulses() const { return pulses_; }

protected:
    void Deliver(HapticPulse pulse) override { pulses_.push_back(pulse); }

private:
    std::vector<HapticPulse> pulses_;
};

}  // namespace Engine
