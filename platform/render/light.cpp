/*
 * Enters a light in its scene's RenderLists on creation and removes it on destruction.
 */
#include "platform/render/light.hpp"

#include "platform/core/scene.hpp"
#include "platform/render/render_lists.hpp"

namespace Engine {

void Light::OnCreate() {
    RenderLists::Of(GetScene()).Add(*this);
}

void Light::OnDestroy() {
    RenderLists::Of(GetScene()).Remove(*this);
}

}  // namespace Engine
