/*
 * Supplies the shared meshes, materials and colours from which the world's simple shapes are put
 * together. Shape is the base: it creates an object, sets its local transform and attaches a mesh
 * and a material, and Box calls it with the unit box and a plain paint. Paint and Glow both go
 * through Cached, which keeps its materials in a service of the scene. The office palettes at the
 * end accept any 1-based number and wrap it into their tables.
 */
#include "app/assembly/look_kit.hpp"

#include <cmath>
#include <map>
#include <tuple>

#include "platform/core/mathf.hpp"
#include "platform/render/mesh_filter.hpp"
#include "platform/render/mesh_primitives.hpp"
#include "platform/render/renderer.hpp"

namespace Tycoon::Scene {
namespace Look {

using Engine::Color;

const std::shared_ptr<Engine::Mesh>& UnitBox() {
    static const auto mesh = Engine::MeshPrimitives::Box();
    return mesh;
}

// Radius 0.5 and height 1 give a diameter of 1, so the scale set by Shape is directly the finished
// size. The mesh is built on the first call and shared from then on, so altering it would alter
// every shape that uses it.
const std::shared_ptr<Engine::Mesh>& UnitCylinder() {
    static const auto mesh = Engine::MeshPrimitives::Cylinder(0.5f, 1.0f, 20);
    return mesh;
}

const std::shared_ptr<Engine::Mesh>& UnitSphere() {
    static const auto mesh = Engine::MeshPrimitives::Sphere(0.5f, 10, 16);
    return mesh;
}

namespace {

using PaintKey = std::tuple<float, float, float, float, float>;

// The scene's materials by colour and glow.
struct PaintCache {
    std::map<PaintKey, std::shared_ptr<Engine::Material>> paints;
};

// Returns one material per exact colour and glow, creating it on first request. The result is
// shared, so changing its colour repaints everything in the scene that uses it. The key compares
// floats exactly, and colours that differ by a rounding error get separate materials.
std::shared_ptr<Engine::Material> Cached(Engine::Scene& scene, Color color, float glow) {
    PaintCache* cache = scene.GetService<PaintCache>();
    if (cache == nullptr) {
        cache = &scene.SetService<PaintCache>();
    }
    // Indexing inserts an empty pointer for a new key, and the reference lets the new material be
    // stored straight into the map.
    auto& material = cache->paints[{color.r, color.g, color.b, color.a, glow}];
    if (!material) {
        material = Engine::Material::Create("Standard", color);
        // A red of 0.5 with a glow of 0.8 emits 0.4. Glow 0 emits black, so Glow with strength 0
        // returns the same material as Paint.
        material->SetColor("_EmissionColor", glow > 0.0f ? color * glow : Color::Black());
    }
    return material;
}

}  // namespace

std::shared_ptr<Engine::Material> Paint(Engine::Scene& scene, Color color) {
    return Cached(scene, color, 0.0f);
}

std::shared_ptr<Engine::Material> Glow(Engine::Scene& scene, Color color, float strength) {
    return Cached(scene, color, strength);
}

// The arguments are x then z, so the angle is measured from +z: (0, 0, 1) gives 0, (1, 0, 0) gives
// 90 and (-1, 0, 0) gives -90. Height is ignored.
float YawOf(Engine::Vector3 direction) {
    return std::atan2(direction.x, direction.z) * Engine::Mathf::Rad2Deg;
}

Engine::SceneObject& Shape(Engine::Scene& scene, Engine::SceneObject& parent, std::string name,
                           std::shared_ptr<Engine::Mesh> mesh,
                           std::shared_ptr<Engine::Material> material, Engine::Vector3 position,
                           Engine::Vector3 size, float yaw) {
    Engine::SceneObject& object = scene.CreateObject(std::move(name), &parent);
    auto& transform = object.GetTransform();
    transform.SetLocalPosition(position);
    transform.SetLocalEulerAngles({0.0f, yaw, 0.0f});
    transform.SetLocalScale(size);
    object.AddComponent<Engine::MeshFilter>().sharedMesh = std::move(mesh);
    object.AddComponent<Engine::MeshRenderer>().sharedMaterials = {std::move(material)};
    return object;
}

Engine::SceneObject& Box(Engine::Scene& scene, Engine::SceneObject& parent, std::string name,
                         Color color, Engine::Vector3 position, Engine::Vector3 size, float yaw) {
    return Shape(scene, parent, std::move(name), UnitBox(), Paint(scene, color), position, size,
                 yaw);
}

// Sets no scale, so shapes placed under a group keep their own sizes. Under a Shape they would be
// stretched by its size.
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
    // The liveries of the office pictures: red and white, blue and yellow, green and
    // cream, orange and teal, purple and pink, navy and gold; the seventh is gold.
    static const VariantPalette kPalettes[] = {
        {Color::Hex(0xFFF1E0), Color::Hex(0xF25C54), Color::Hex(0xFFFFFF)},
        {Color::Hex(0xEAF6FF), Color::Hex(0x3FA7F5), Color::Hex(0xFFD23F)},
        {Color::Hex(0xF4FFE8), Color::Hex(0x5FCF6B), Color::Hex(0xFFF4C2)},
        {Color::Hex(0xFFF3E3), Color::Hex(0xFF9A3C), Color::Hex(0x2FC4B2)},
        {Color::Hex(0xF7EFFF), Color::Hex(0xA274F0), Color::Hex(0xFF8FC7)},
        {Color::Hex(0xE9EEFC), Color::Hex(0x34497A), Color::Hex(0xFFC83A)},
        {Color::Hex(0xFFF8DC), Color::Hex(0xFFCF4A), Color::Hex(0xFFFFFF)},
    };
    constexpr int count = static_cast<int>(std::size(kPalettes));
    // Adding count before the second remainder keeps the index valid for numbers below 1, since %
    // keeps the sign in C++. Variant 1 gives index 0, variant 8 wraps to 0 again, and variant 0
    // gives (-1 + 7) % 7 = 6.
    return kPalettes[((variant - 1) % count + count) % count];
}

Engine::Color OfficeColor(int office, bool light) {
    using Engine::Color;
    static const Color kLight[] = {Color::Hex(0x4FA3F7), Color::Hex(0x5CCB7A),
                                   Color::Hex(0xB07CF2)};
    static const Color kDark[] = {Color::Hex(0x1F5FB8), Color::Hex(0x22884A), Color::Hex(0x6A3BB0)};
    // Wraps as in PaletteOfVariant, here over three: office 4 gets the colour of office 1. The 3
    // must match the length of both tables.
    const int i = ((office - 1) % 3 + 3) % 3;
    return light ? kLight[i] : kDark[i];
}

}  // namespace Tycoon::Scene
