#pragma once

namespace Engine {

enum class HapticPulse { Selection, Medium, Success };

// Short vibration pulses, with an on/off switch: pulses while off do nothing.
// A backend implements Deliver.
class HapticsService {
public:
    virtual ~HapticsService() = default;

    void Selection() { Pulse(HapticPulse::Selection); }
    void Medium() { Pulse(HapticPulse::Medium); }
    void Success() { Pulse(HapticPulse::Success); }

    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool Enabled() const { return enabled_; }

protected:
    virtual void Deliver(HapticPulse pulse) = 0;

private:
    void Pulse(HapticPulse pulse) {
        if (enabled_) {
            Deliver(pulse);
        }
    }

    bool enabled_ = true;
};

}  // namespace Engine
