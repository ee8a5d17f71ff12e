// Static meshes that differ only in colour merge into one mesh that keeps each colour.
#include "app/assembly/static_batch.hpp"

#include <gtest/gtest.h>

#include "platform/render/mesh_filter.hpp"
#include "platform/render/mesh_primitives.hpp"
#include "platform/render/renderer.hpp"

namespace {

using Engine::Color;

// Each call gets its own material object, so boxes can merge only by comparing what the materials
// contain, not by sharing a pointer.
void AddBox(Engine::Scene& scene, Engine::SceneObject& group, Engine::Vector3 at,
            std::shared_ptr<Engine::Material> material) {
    auto& box = scene.CreateObject("Box", &group);
    box.GetTransform().SetPosition(at);
    box.AddComponent<Engine::MeshFilter>().sharedMesh = Engine::MeshPrimitives::Box();
    box.AddComponent<Engine::MeshRenderer>().sharedMaterials = {std::move(material)};
}

TEST(StaticBatch, MaterialsThatDifferOnlyInColourShareOneMeshThatKeepsTheirColours) {
    Engine::Scene scene;
    auto& group = scene.CreateObject("Group");
    AddBox(scene, group, {0, 0, 0}, Engine::Material::Create("Standard", Color::Red()));
    AddBox(scene, group, {3, 0, 0}, Engine::Material::Create("Standard", Color::Green()));
    auto glowing = Engine::Material::Create("Standard", Color::Blue());
    // Emission is a material property that vertex colours don't carry, so this box can't join the
    // red and green ones and must end up in a batch of its own.
    glowing->SetColor("_EmissionColor", Color(0.5f, 0.5f, 0));
    AddBox(scene, group, {6, 0, 0}, glowing);
    Tycoon::Scene::MergeStaticMeshes(group);
    scene.RunFrame();

    const auto renderers = group.GetComponentsInChildren<Engine::MeshRenderer>();
    ASSERT_EQ(renderers.size(), 2u) << "one batch for the plain colours, one for the glow";
    const Engine::Material& plain = *renderers[0]->sharedMaterials.front();
    // The tint has moved from the material into the vertices, so the merged material is white.
    EXPECT_EQ(plain.DrawColor(), Color::White());
    const auto& colors = renderers[0]->GetComponent<Engine::MeshFilter>()->sharedMesh->Colors();
    const size_t perBox = Engine::MeshPrimitives::Box()->Vertices().size();
    // One colour per vertex: a box of 24 vertices would give 48 colours. The first and last
    // entries also show that the boxes were appended in the order they were added, red and then
    // green.
    ASSERT_EQ(colors.size(), 2 * perBox);
    EXPECT_EQ(colors.front(), Color::Red());
    EXPECT_EQ(colors.back(), Color::Green());
    EXPECT_EQ(renderers[1]->sharedMaterials.front()->Emission(), Color(0.5f, 0.5f, 0));
}

}  // namespace
