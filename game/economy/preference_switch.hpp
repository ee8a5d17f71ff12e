#pragma once

#include <string>

#include "platform/core/component.hpp"
#include "platform/ui/toggle.hpp"

namespace Tycoon {

// A switch of the option panel kept as "On" or "Off" in a plain preference entry.
class PreferenceSwitch : public Engine::Component {
public:
    // Scene wiring
    Engine::Ref<Engine::Toggle> toggle;
    std::string key;

protected:
    void OnFirstRun() override;
};

}  // namespace Tycoon
