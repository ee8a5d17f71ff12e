/*
 * Keeps a list of timed lines per scene and paints it from an immediate-draw pass. Of makes the
 * list a scene service on first use, the constructor registers the pass, and Add stamps a line
 * with its end time on the scene clock.
 */
#include "util/debug_lines.hpp"

#include <algorithm>

#include "platform/core/scene.hpp"
#include "platform/render/immediate_draw.hpp"

namespace Utilities {

DebugLines& DebugLines::Of(Engine::Scene& scene) {
    if (auto* lines = scene.GetService<DebugLines>()) {
        return *lines;
    }
    return scene.SetService<DebugLines>(scene);
}

DebugLines::DebugLines(Engine::Scene& scene) : scene_(scene) {
    pass_ = Engine::ImmediateDraw::Of(scene).AddPass(
        [this](Engine::ImmediateDraw& draw) { Draw(draw); });
}

void DebugLines::Add(Engine::Vector3 from, Engine::Vector3 to, Engine::Color color,
                     float duration) {
    lines_.push_back({from, to, color, scene_.Time().TimeSinceStart() + std::max(0.0f, duration)});
}

void DebugLines::Draw(Engine::ImmediateDraw& draw) {
    const double now = scene_.Time().TimeSinceStart();
    for (const Line& line : lines_) {
        draw.Line(line.from, line.to, line.color);
    }
    // Expired lines go after the drawing, so a line of duration 0, whose end time has already
    // come, still gets its one frame.
    std::erase_if(lines_, [now](const Line& line) { return line.until <= now; });
}

}  // namespace Utilities
