#pragma once

#include "platform/core/component.hpp"
#include "platform/render/color.hpp"

namespace Engine {

enum class LightType { Directional, Point };

// A light: a directional light shines along its object's forward axis; a point light
// from its position, fading out at `range`.
class Light : public Component {
public:
    // Scene wiring
    LightType type = LightType::Point;
    Color color = Color::White();
    float intensity = 1.0f;
    float range = 10.0f;

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace Engine
