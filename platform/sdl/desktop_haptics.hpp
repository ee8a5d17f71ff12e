#pragma once

#include "platform/log/log.hpp"
#include "platform/services/headless_haptics.hpp"

namespace Engine {

// A desktop has no vibration device: each pulse is recorded and logged at debug level.
class DesktopHaptics : public HeadlessHaptics {
protected:
    void Deliver(HapticPulse pulse) override {
        HeadlessHaptics::Deliver(pulse);
        Log::Debug(pulse == HapticPulse::Selection ? "haptics: selection pulse"
                   : pulse == HapticPulse::Medium  ? "haptics: medium pulse"
                                                   : "haptics: success pulse");
    }
};

}  // namespace Engine
