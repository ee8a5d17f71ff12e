#pragma once

#include "platform/core/component.hpp"

namespace Utilities {

// Deactivates its object DestroyTime seconds after each activation.
class DelayHide : public Engine::Component {
public:
    // Scene wiring
    float DestroyTime = 0.0f;

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    double _startTime = 0.0;
    bool _isHided = false;
};

}  // namespace Utilities
