/*
 * Counts frames in OnFrame and draws the last finished count from a pass held while the component
 * is enabled.
 */
#include "util/fps_display.hpp"

#include <string>

#include "platform/core/clock.hpp"
#include "platform/render/immediate_draw.hpp"

namespace Utilities {

void FPSDisplay::OnEnable() {
    pass_ = Engine::ImmediateDraw::Of(GetScene()).AddPass([this](Engine::ImmediateDraw& draw) {
        draw.Label({50.0f, 5.0f, 60.0f, 30.0f}, "FPS : " + std::to_string(lastFPS));
    });
}

void FPSDisplay::OnDisable() {
    pass_ = {};
}

void FPSDisplay::OnFirstRun() {
    timeA = Time().TimeSinceStart();
}

void FPSDisplay::OnFrame() {
    std::int32_t count = fps + 1;
    const double now = Time().TimeSinceStart();
    if (now - timeA > 1.0) {
        lastFPS = count;
        // The window restarts at now rather than at timeA plus one, so after a long frame the next
        // count starts clean.
        timeA = now;
        count = 0;
    }
    fps = count;
}

}  // namespace Utilities
