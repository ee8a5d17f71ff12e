/*
 * Smooths the frame time and writes its inverse, rounded up, to the label.
 */
#include "util/frame_check.hpp"

#include <cmath>
#include <string>

#include "platform/core/clock.hpp"
#include "platform/services/application.hpp"
#include "platform/services/services.hpp"
#include "platform/ui/text.hpp"

namespace Utilities {

void FrameCheck::OnFirstRun() {
    Engine::Services::App().SetTargetFrameRate(60);
}

void FrameCheck::OnFrame() {
    // Moves a tenth of the way to the newest frame time. Starting from 0, a steady 0.016 gives
    // 0.0016 first, so the label starts far too high and settles over the following frames.
    deltaTime += (Time().DeltaTime() - deltaTime) * 0.1f;
    Engine::Text* label = m_FrameRateText.Get();
    if (label == nullptr || deltaTime <= 0.0f) {
        return;
    }
    const auto rate = static_cast<long long>(std::ceil(1.0f / deltaTime));
    label->text = "FPS : " + std::to_string(rate);
}

}  // namespace Utilities
