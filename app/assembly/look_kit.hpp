#pragma once

#include <memory>
#include <string>

#include "platform/core/scene.hpp"
#include "platform/render/color.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh.hpp"

namespace Tycoon::Scene {

// Building blocks of the world's looks: shapes of one mesh and one lit colour, placed
// under a parent. Meshes are shared; materials of the same colour are shared within a scene.
namespace Look {

const std::shared_ptr<Engine::Mesh>& UnitBox();
const std::shared_ptr<Engine::Mesh>& UnitCylinder();
const std::shared_ptr<Engine::Mesh>& UnitSphere();
std::shared_ptr<Engine::Material> Paint(Engine::Scene& scene, Engine::Color color);
// A paint that also glows in its own colour.
std::shared_ptr<Engine::Material> Glow(Engine::Scene& scene, Engine::Color color,
                                       float strength = 0.8f);
// The yaw in degrees that turns +z toward `direction` on the ground.
float YawOf(Engine::Vector3 direction);

// A shape whose local scale is `size` (a box of that size, a cylinder of that diameter
// and height standing on its position, a sphere of that diameter).
Engine::SceneObject& Shape(Engine::Scene& scene, Engine::SceneObject& parent, std::string name,
                           std::shared_ptr<Engine::Mesh> mesh,
                           std::shared_ptr<Engine::Material> material, Engine::Vector3 position,
                           Engine::Vector3 size, float yaw = 0.0f);
Engine::SceneObject& Box(Engine::Scene& scene, Engine::SceneObject& parent, std::string name,
                         Engine::Color color, Engine::Vector3 position, Engine::Vector3 size,
                         float yaw = 0.0f);
// An empty object that groups others.
Engine::SceneObject& Group(Engine::Scene& scene, Engine::SceneObject* parent, std::string name,
                           Engine::Vector3 position = {}, float yaw = 0.0f);

}  // namespace Look

// The colours of an office variant (1-based), shared by its building in the world and its
// picture on the office screen.
struct VariantPalette {
    Engine::Color body;
    Engine::Color roof;
    Engine::Color trim;
};
const VariantPalette& PaletteOfVariant(int variant);
// The colour of an office (1-based), light and dark.
Engine::Color OfficeColor(int office, bool light);

}  // namespace Tycoon::Scene
