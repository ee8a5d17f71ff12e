#pragma once

#include <cstdint>

#include "platform/core/component.hpp"
#include "platform/core/subscription.hpp"

namespace Utilities {

// Counts the frames of each second and shows the last count as "FPS : n" in the top-left.
class FPSDisplay : public Engine::Component {
public:
    FPSDisplay() = default;
    // A copy from a template starts counting afresh.
    FPSDisplay(const FPSDisplay& other) : Component(other) {}

    std::int32_t fps = 0;
    std::int32_t lastFPS = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstRun() override;
    void OnFrame() override;

private:
    double timeA = 0.0;
    Engine::Subscription pass_;
};

}  // namespace Utilities
