#pragma once

#include <functional>

#include "platform/core/component.hpp"

namespace Utilities {

// A gentle breathing of its object's scale while `when` holds (a ready gift, an idle
// button); at rest otherwise.
class Pulse : public Engine::Component {
public:
    // Scene wiring
    std::function<bool()> when;
    float amount = 0.06f;
    float period = 1.2f;

    bool Pulsing() const { return pulsing_; }

protected:
    void OnFrame() override;
    void OnDisable() override;

private:
    bool pulsing_ = false;
    double phase_ = 0.0;
};

}  // namespace Utilities
