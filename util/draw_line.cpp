/*
 * Draws a flat grid from a pass that exists while the component is enabled. OnCreate has to make
 * the material first, because DrawGrid logs an error and draws nothing without one.
 */
#include "util/draw_line.hpp"

#include "platform/log/log.hpp"
#include "platform/render/immediate_draw.hpp"
#include "platform/render/material.hpp"
#include "platform/render/shader.hpp"

namespace Utilities {

// The pass stays behind as well: its callback captures the original's this, so a copy has to add
// its own in OnEnable.
DrawLine::DrawLine(const DrawLine& other)
    : Component(other),
      GridLine_YPos(other.GridLine_YPos),
      GridLine_Count(other.GridLine_Count),
      GridLine_Step(other.GridLine_Step),
      GridLine_Color(other.GridLine_Color) {}

void DrawLine::OnCreate() {
    mat = std::make_shared<Engine::Material>(Engine::Shader::FromSource(kLineShaderSource));
}

void DrawLine::OnEnable() {
    pass_ = Engine::ImmediateDraw::Of(GetScene()).AddPass([this](Engine::ImmediateDraw& draw) {
        DrawGrid(draw);
    });
}

void DrawLine::OnDisable() {
    pass_ = {};
}

void DrawLine::DrawGrid(Engine::ImmediateDraw& draw) const {
    if (!mat) {
        Engine::Log::Error("Please Assign a material on the inspector");
        return;
    }
    const float n = GridLine_Count;
    const float s = GridLine_Step;
    const float y = GridLine_YPos;
    // With a count of 50 and a step of 1, i runs from 0 to 100 and x from -50 to 50: 101 lines.
    for (int i = 0; static_cast<float>(i) <= 2.0f * n; ++i) {
        const float x = static_cast<float>(i) * s - n;
        draw.Line({x, y, n}, {x, y, -n}, GridLine_Color);
    }
    for (int i = 0; static_cast<float>(i) <= 2.0f * n; ++i) {
        const float z = n - static_cast<float>(i) * s;
        draw.Line({-n, y, z}, {n, y, z}, GridLine_Color);
    }
}

}  // namespace Utilities
