#pragma once

#include "platform/render/color.hpp"

namespace Engine {

class Scene;

// How the scene's world is lit and hazed beyond its lights: a sky and a ground ambient
// (blended by how much a surface faces up) and distance fog toward the fog colour.
struct RenderSettings {
    Color ambientSkyColor = Color(0.55f, 0.6f, 0.7f);
    Color ambientGroundColor = Color(0.3f, 0.27f, 0.24f);
    bool fog = false;
    Color fogColor = Color(0.7f, 0.8f, 0.9f);
    float fogStartDistance = 50.0f;
    float fogEndDistance = 300.0f;

    // The scene's settings, created with the defaults on first use.
    static RenderSettings& Of(Scene& scene);
};

}  // namespace Engine
