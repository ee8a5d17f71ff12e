/*
 * Gives a renderer private copies of its materials on demand. Materials swaps the shared pointers
 * for copies once, and instanced_ stops later calls from copying again.
 */
#include "platform/render/renderer.hpp"

namespace Engine {

std::vector<std::shared_ptr<Material>>& Renderer::Materials() {
    if (!instanced_) {
        for (auto& material : sharedMaterials) {
            if (material) {
                material = std::make_shared<Material>(*material);
            }
        }
        instanced_ = true;
    }
    return sharedMaterials;
}

Material* Renderer::GetMaterial() {
    auto& materials = Materials();
    return materials.empty() ? nullptr : materials.front().get();
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    // The given material is used itself, not copied, because the list is marked as already
    // instanced.
    sharedMaterials.assign(1, std::move(material));
    instanced_ = true;
}

}  // namespace Engine
