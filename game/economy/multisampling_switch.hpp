#pragma once

#include "platform/core/component.hpp"
#include "platform/ui/toggle.hpp"

namespace Tycoon {

// The option panel's switch of smoothed edges: it shows what the window draws with, asks
// the window for the other at a change (applied at its next frame) and keeps the choice as
// "On" or "Off" for the next start.
class MultisamplingSwitch : public Engine::Component {
public:
    // Scene wiring
    Engine::Ref<Engine::Toggle> toggle;

protected:
    void OnFirstRun() override;
};

}  // namespace Tycoon
