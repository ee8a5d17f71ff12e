/*
 * Supplies the primitive shapes, shared materials and colour tables from which scenes are
 * assembled. Meshes and materials live in function-local statics, so objects that look alike share
 * them instead of holding copies. Box passes a cached mesh and paint to Shape, which creates the
 * scene object under its parent, while Group creates a bare parent for such parts. The two colour
 * lookups at the end stand apart and turn one-based numbers into table entries.
 */
#include "app/scene/look_kit.hpp"

#include <map>
#include <tuple>

#include "platform/render/mesh_filter.hpp"
#include "platform/render/mesh_primitives.hpp"
#include "platform/render/renderer.hpp"

namespace Tycoon::Scene {
namespace Look {

using Engine::Color;

// Built on first use and then handed out again. Since callers share the one mesh, editing it would
// alter every object that uses it; vary the size through the object's scale instead.
std::shared_ptr<Engine::Mesh> UnitBox() {
    static const auto mesh = Engine::MeshPrimitives::Box();
    return mesh;
}

std::shared_ptr<Engine::Mesh> UnitCylinder() {
    static const auto mesh = Engine::MeshPrimitives::Cylinder(0.5f, 1.0f, 20);
    return mesh;
}

std::shared_ptr<Engine::Mesh> UnitSphere() {
    static const auto mesh = Engine::MeshPrimitives::Sphere(0.5f, 10, 16);
    return mesh;
}

namespace {

using PaintKey = std::tuple<float, float, float, float, float>;

// Looks a material up by exact colour and glow, creating it on the first request. Entries stay in
// the map for the life of the program, so a colour that changes continuously would add a material
// per step. Changing a returned material changes it for every other user of the same key.
std::shared_ptr<Engine::Material> Cached(Color color, float glow) {
    static std::map<PaintKey, std::shared_ptr<Engine::Material>> paints;
    auto& material = paints[{color.r, color.g, color.b, color.a, glow}];
    if (!material) {
        material = Engine::Material::Create("Standard", color);
        // A glow of zero or less gives black emission, so Glow with strength 0 returns the same
        // material as Paint.
        material->SetColor("_EmissionColor", glow > 0.0f ? color * glow : Color::Black());
    }
    return material;
}

}  // namespace

std::shared_ptr<Engine::Material> Paint(Color color) {
    return Cached(color, 0.0f);
}

std::shared_ptr<Engine::Material> Glow(Color color, float strength) {
    return Cached(color, strength);
}

Engine::SceneObject& Shape(Engine::Scene& scene, Engine::SceneObject& parent, std::string name,
                           std::shared_ptr<Engine::Mesh> mesh,
                           std::shared_ptr<Engine::Material> material, Engine::Vector3 position,
                           Engine::Vector3 size, float yaw) {
    Engine::SceneObject& object = scene.CreateObject(std::move(name), &parent);
    auto& transform = object.GetTransform();
    transform.SetLocalPosition(position);
    transform.SetLocalEulerAngles({0.0f, yaw, 0.0f});
    // The size is applied as local scale, so objects parented to a shape are scaled with it.
    // Parent them to a Group, which sets no scale, to keep their own proportions.
    transform.SetLocalScale(size);
    object.AddComponent<Engine::MeshFilter>().sharedMesh = std::move(mesh);
    object.AddComponent<Engine::MeshRenderer>().sharedMaterials = {std::move(material)};
    return object;
}

Engine::SceneObject& Box(Engine::Scene& scene, Engine::SceneObject& parent, std::string name,
                         Color color, Engine::Vector3 position, Engine::Vector3 size, float yaw) {
    return Shape(scene, parent, std::move(name), UnitBox(), Paint(color), position, size, yaw);
}

Engine::SceneObject& Group(Engine::Scene& scene, Engine::SceneObject* parent, std::string name,
                           Engine::Vector3 position, float yaw) {
    Engine::SceneObject& object = scene.CreateObject(std::move(name), parent);
    object.GetTransform().SetLocalPosition(position);
    object.GetTransform().SetLocalEulerAngles({0.0f, yaw, 0.0f});
    return object;
}

}  // namespace Look

const VariantPalette& PaletteOfVariant(int variant) {
    using Engine::Color;
    static const VariantPalette kPalettes[] = {
        {Color::Hex(0xF5F0E6), Color::Hex(0xD84B3A), Color::Hex(0x8A2F24)},
        {Color::Hex(0xFFE08A), Color::Hex(0x2F7DE1), Color::Hex(0x1D4F91)},
        {Color::Hex(0xBDE8C8), Color::Hex(0x2E9E5B), Color::Hex(0x1B5E37)},
        {Color::Hex(0xF9C6D8), Color::Hex(0x9B4FD1), Color::Hex(0x5E2A85)},
        {Color::Hex(0xCFE3F7), Color::Hex(0x222B3A), Color::Hex(0xF2B705)},
        {Color::Hex(0xFFD1A6), Color::Hex(0xE8731A), Color::Hex(0x8C3F06)},
        {Color::Hex(0xE8E8F0), Color::Hex(0xC9A227), Color::Hex(0x6B4E00)},
    };
    constexpr int count = static_cast<int>(std::size(kPalettes));
    // Variants count from 1 and wrap in both directions: 8 gives index 0 and 0 gives index 6. The
    // second addition is needed because % keeps the sign of a negative left operand.
    return kPalettes[((variant - 1) % count + count) % count];
}

Engine::Color OfficeColor(int office, bool light) {
    using Engine::Color;
    static const Color kLight[] = {Color::Hex(0x4FA3F7), Color::Hex(0x5CCB7A),
                                   Color::Hex(0xB07CF2)};
    static const Color kDark[] = {Color::Hex(0x1F5FB8), Color::Hex(0x22884A), Color::Hex(0x6A3BB0)};
    // Wraps like the variant palettes, so office 4 takes the colours of office 1. The 3 must match
    // the length of both arrays.
    const int i = ((office - 1) % 3 + 3) % 3;
    return light ? kLight[i] : kDark[i];
}

}  // namespace Tycoon::Scene
