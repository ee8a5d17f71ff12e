/*
 * Applies one shader or one colour to the materials of the renderers under a transform. Both
 * setters hand a lambda to the same walk, so they reach the same set of materials.
 */
#include "util/shader_utility.hpp"

#include "platform/core/scene_object.hpp"
#include "platform/render/material.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/shader.hpp"

namespace Utilities {

namespace {

template <class Change>
void ForEachMaterial(Engine::Transform& root, Change change) {
    for (Engine::Renderer* renderer :
         root.GetSceneObject().GetComponentsInChildren<Engine::Renderer>(true)) {
        for (const auto& material : renderer->Materials()) {
            // Each entry is dereferenced without a test, so a renderer's list must hold no null
            // material.
            change(*material);
        }
    }
}

}  // namespace

void ShaderUtility::ChangeShader(Engine::Transform& kTransform, std::string_view szShader,
                                 bool /*bIncluseChilderen*/) {
    // Looked up once, ahead of the walk, so the walk starts only with a shader to hand out.
    const auto shader = Engine::Shader::Find(szShader);
    if (!shader) {
        return;
    }
    ForEachMaterial(kTransform,
                    [&shader](Engine::Material& material) { material.SetShader(shader); });
}

void ShaderUtility::ChangeShaderColor(Engine::Transform& kTransform, const Engine::Color& kColor) {
    ForEachMaterial(kTransform,
                    [&kColor](Engine::Material& material) { material.SetColor("_Color", kColor); });
}

}  // namespace Utilities
