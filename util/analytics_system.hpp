#pragma once

#include "platform/core/component.hpp"

namespace Utilities {

// Start-up hook of the analytics backend: on iOS it also asks for 60 frames a second.
class AnalyticsSystem : public Engine::Component {
public:
    AnalyticsSystem() { RegisterOperation("Tutorial", &AnalyticsSystem::Tutorial); }
    // Tutorial progress is not reported; scenes may still send the message.
    void Tutorial() {}

protected:
    void OnCreate() override;
    void OnFirstRun() override;
};

}  // namespace Utilities
