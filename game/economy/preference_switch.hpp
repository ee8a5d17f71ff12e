#pragma once

#include <string>

#include "platform/core/component.hpp"
#include "platform/ui/toggle.hpp"

namespace Tycoon {

struct PreferenceSwitchWiring {
    Engine::Ref<Engine::Toggle> toggle;
    // The plain preference entry that keeps the switch.
    std::string key;
};

// A switch of the option panel kept as "On" or "Off" in a plain preference entry.
class PreferenceSwitch : public Engine::Component, public PreferenceSwitchWiring {
public:
    void Wire(PreferenceSwitchWiring wiring);

protected:
    void OnFirstRun() override;
};

}  // namespace Tycoon
