/*
 * Keeps the settings as a service on the scene, so callers passing the same scene share them.
 */
#include "platform/render/render_settings.hpp"

#include "platform/core/scene.hpp"

namespace Engine {

RenderSettings& RenderSettings::Of(Scene& scene) {
    if (auto* settings = scene.GetService<RenderSettings>()) {
        return *settings;
    }
    return scene.SetService<RenderSettings>();
}

}  // namespace Engine
