/*
 * Puts sprite renderers on their scene's draw list at creation and takes them off at destruction.
 */
#include "platform/render/sprite_renderer.hpp"

#include "platform/core/scene.hpp"
#include "platform/render/render_lists.hpp"

namespace Engine {

void SpriteRenderer::OnCreate() {
    RenderLists::Of(GetScene()).Add(*this);
}

void SpriteRenderer::OnDestroy() {
    RenderLists::Of(GetScene()).Remove(*this);
}

}  // namespace Engine
