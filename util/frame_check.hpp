#pragma once

#include "platform/core/component.hpp"
#include "platform/core/object.hpp"
#include "platform/ui/text.hpp"

namespace Utilities {

// Shows the smoothed frame rate, "FPS : n", on a label, and asks for 60 frames a second.
class FrameCheck : public Engine::Component {
public:
    // Scene wiring
    Engine::Ref<Engine::Text> m_FrameRateText;

protected:
    void OnFirstRun() override;
    void OnFrame() override;

private:
    float deltaTime = 0.0f;
};

}  // namespace Utilities
