/*
 * Gives a renderer its own material copies on demand and keeps mesh renderers on their scene's
 * draw lists. The mesh filter and normal matrix are cached and refreshed when what they came from
 * changes.
 */
#include "platform/render/renderer.hpp"

#include "platform/core/scene.hpp"
#include "platform/render/mesh_filter.hpp"
#include "platform/render/render_lists.hpp"

namespace Engine {

// Copies replace the shared pointers in place and null slots stay null. A copied renderer starts
// with the flag unset, so it clones again.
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
    sharedMaterials.clear();
    sharedMaterials.push_back(std::move(material));
    // Counts the given material as the renderer's own, so Materials() returns that same object,
    // not a copy.
    instanced_ = true;
}

const MeshFilter* MeshRenderer::Filter() const {
    const std::uint64_t version = GetScene().ContentVersion();
    // A null result is cached too, until the content version moves.
    if (version != filterVersion_) {
        filter_ = GetComponent<MeshFilter>();
        filterVersion_ = version;
    }
    return filter_;
}

const std::array<float, 9>& MeshRenderer::NormalMatrix() const {
    const Matrix4x4& model = GetTransform().LocalToWorldMatrix();
    if (!normalKnown_ || model != normalOf_) {
        // The inverse transpose keeps normals perpendicular to surfaces under uneven scale.
        const Matrix4x4 n = model.Inverse().Transpose();
        normal_ = {n(0, 0), n(1, 0), n(2, 0), n(0, 1), n(1, 1), n(2, 1), n(0, 2), n(1, 2), n(2, 2)};
        normalOf_ = model;
        normalKnown_ = true;
    }
    return normal_;
}

void MeshRenderer::OnCreate() {
    RenderLists::Of(GetScene()).Add(*this);
}

void MeshRenderer::OnDestroy() {
    RenderLists::Of(GetScene()).Remove(*this);
}

}  // namespace Engine
