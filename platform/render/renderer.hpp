#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/matrix4x4.hpp"
#include "platform/render/material.hpp"

namespace Engine {

class MeshFilter;

// Base of everything that draws with materials.
class Renderer : public Component {
public:
    // Scene wiring
    std::vector<std::shared_ptr<Material>> sharedMaterials;
    // Among transparent things, higher orders draw later (on top).
    int sortingOrder = 0;

    // The renderer's own copies of its materials, made on first use, so that a fade or a
    // colour change touches this renderer only.
    std::vector<std::shared_ptr<Material>>& Materials();
    // The first of Materials(); null without materials.
    Material* GetMaterial();
    // Replaces the materials with one.
    void SetMaterial(std::shared_ptr<Material> material);

    Renderer() = default;
    Renderer(const Renderer& other)
        : Component(other),
          sharedMaterials(other.sharedMaterials),
          sortingOrder(other.sortingOrder) {}

private:
    bool instanced_ = false;
};

// Draws the mesh of the MeshFilter on its object.
class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    MeshRenderer(const MeshRenderer& other) : Renderer(other) {}

    // The MeshFilter on its object (null without one), looked up again only when the
    // scene's content has changed.
    const MeshFilter* Filter() const;
    // The upper-left 3x3 of the inverse transpose of the world matrix, column by column
    // (for normals), worked out again only when the world matrix has changed.
    const std::array<float, 9>& NormalMatrix() const;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    mutable const MeshFilter* filter_ = nullptr;
    mutable std::uint64_t filterVersion_ = UINT64_MAX;
    mutable bool normalKnown_ = false;
    mutable Matrix4x4 normalOf_;
    mutable std::array<float, 9> normal_{};
};

}  // namespace Engine
