#pragma once

#include <string>

#include "platform/core/component.hpp"

namespace Utilities {

// Calls its own operation MethodName once, Time seconds after it first runs. Derived
// components register the operations it may call.
class Invoker : public Engine::Component {
public:
    // Scene wiring
    std::string MethodName;
    float Time = 0.0f;

protected:
    void OnFirstRun() override;
};

}  // namespace Utilities
