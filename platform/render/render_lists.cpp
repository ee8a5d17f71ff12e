/*
 * Finds a scene's draw lists among its services, adding them on the first request.
 */
#include "platform/render/render_lists.hpp"

#include "platform/core/scene.hpp"

namespace Engine {

RenderLists& RenderLists::Of(Scene& scene) {
    if (auto* lists = scene.GetService<RenderLists>()) {
        return *lists;
    }
    return scene.SetService<RenderLists>();
}

}  // namespace Engine
