#pragma once

#include <memory>

#include "platform/core/component.hpp"
#include "platform/core/subscription.hpp"
#include "platform/render/color.hpp"

namespace Engine {
class ImmediateDraw;
class Material;
}  // namespace Engine

namespace Utilities {

// A reference grid over the scene: GridLine_Count units each way from the origin, one line
// every GridLine_Step units, at height GridLine_YPos, drawn after the camera's image.
class DrawLine : public Engine::Component {
public:
    static constexpr const char* kLineShaderSource =
        "Shader \"Lines/Colored Blended\" {SubShader { Pass {  Blend SrcAlpha OneMinusSrcAlpha  "
        "ZWrite Off Cull Off Fog { Mode Off }  BindChannels { Bind \"vertex\", vertex Bind "
        "\"color\", color }} } }";

    // Scene wiring
    float GridLine_YPos = 0.1f;
    float GridLine_Count = 50.0f;
    float GridLine_Step = 1.0f;
    Engine::Color GridLine_Color = Engine::Color::Gray();

    DrawLine() = default;
    // A copy from a template takes the grid settings and makes its own material.
    DrawLine(const DrawLine& other);

    const std::shared_ptr<Engine::Material>& Material() const { return mat; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void DrawGrid(Engine::ImmediateDraw& draw) const;

    std::shared_ptr<Engine::Material> mat;
    Engine::Subscription pass_;
};

}  // namespace Utilities
