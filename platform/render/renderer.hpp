#pragma once

#include <memory>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/render/material.hpp"

namespace Engine {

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
class MeshRenderer : public Renderer {};

}  // namespace Engine
