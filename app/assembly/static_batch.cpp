/*
 * Bakes still meshes into combined ones placed in the group's own space. MergeStaticMeshes picks
 * the direct children that OnlyMeshes accepts, and Collect walks each of them, appending its
 * geometry to the batch of its material key. The batches hold copies of the geometry and share
 * ownership of a material, so the source objects can be destroyed before the new ones are built
 * from the batches.
 */
#include "app/assembly/static_batch.hpp"

#include <array>
#include <compare>
#include <map>
#include <memory>
#include <vector>

#include "platform/render/mesh_filter.hpp"
#include "platform/render/renderer.hpp"

namespace Tycoon::Scene {
namespace {

using Engine::SceneObject;
using Engine::Vector3;

// Checks the whole hierarchy, inactive parts included: a single component of another type at any
// depth keeps the entire child out of the merge.
bool OnlyMeshes(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (dynamic_cast<const Engine::MeshFilter*>(component.get()) == nullptr &&
            dynamic_cast<const Engine::MeshRenderer*>(component.get()) == nullptr) {
            return false;
        }
    }
    for (const Engine::Transform* child : object.GetTransform().Children()) {
        if (!OnlyMeshes(child->GetSceneObject())) {
            return false;
        }
    }
    return true;
}

// The group's inverse placement, worked out once for all the vertices it takes in.
struct GroupSpace {
    Engine::Matrix4x4 fromWorld;
    Engine::Quaternion inverseRotation;
};

// Materials that draw alike but for their colour share a batch, their colours going into
// the vertices.
struct BatchKey {
    // Shader and texture compare by address, so two separate but identical textures give two
    // batches. The order of the batches follows the addresses too and can differ between runs.
    const Engine::Shader* shader;
    const Engine::Texture2D* texture;
    std::array<float, 3> emission;

    auto operator<=>(const BatchKey&) const = default;
};

BatchKey KeyOf(const Engine::Material& material) {
    const Engine::Color e = material.Emission();
    return {material.GetShader().get(), material.mainTexture.get(), {e.r, e.g, e.b}};
}

struct Batch {
    std::shared_ptr<Engine::Material> material;
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Engine::Color> colors;
    std::vector<int> triangles;
};

void Collect(const SceneObject& object, const GroupSpace& group,
             std::map<BatchKey, Batch>& batches) {
    // An inactive part adds no geometry, and neither does anything below it, even if those objects
    // are themselves active.
    if (!object.ActiveSelf()) {
        return;
    }
    const auto* filter = object.GetComponent<Engine::MeshFilter>();
    const auto* renderer = object.GetComponent<Engine::MeshRenderer>();
    if (filter != nullptr && renderer != nullptr && filter->sharedMesh &&
        !renderer->sharedMaterials.empty()) {
        const Engine::Mesh& mesh = *filter->sharedMesh;
        const Engine::Transform& t = object.GetTransform();
        const Vector3 scale = t.LossyScale();
        const Engine::Matrix4x4& toWorld = t.LocalToWorldMatrix();
        const Engine::Quaternion rotation = t.Rotation();
        // Only the first material counts: the mesh goes whole into that one's batch.
        const std::shared_ptr<Engine::Material>& material = renderer->sharedMaterials.front();
        Batch& batch = batches[KeyOf(*material)];
        if (!batch.material) {
            batch.material = material;
        }
        batch.colors.insert(batch.colors.end(), mesh.Vertices().size(), material->DrawColor());
        // Indices count from the mesh's own first vertex, so they shift by what the batch already
        // holds: after a mesh of 24 vertices, index 2 of the next becomes 26.
        const int base = static_cast<int>(batch.vertices.size());
        const auto& normals = mesh.Normals();
        for (size_t i = 0; i < mesh.Vertices().size(); ++i) {
            batch.vertices.push_back(
                group.fromWorld.MultiplyPoint3x4(toWorld.MultiplyPoint3x4(mesh.Vertices()[i])));
            Vector3 n = i < normals.size() ? normals[i] : Vector3::Up();
            // Normals follow the inverse of the scale, then the rotation.
            n = {n.x / scale.x, n.y / scale.y, n.z / scale.z};
            // Dividing by the scale changes the length, so the result is normalized: at scale 2 a
            // unit normal along x comes out as 0.5.
            batch.normals.push_back((group.inverseRotation * (rotation * n)).Normalized());
        }
        for (int index : mesh.Triangles()) {
            batch.triangles.push_back(base + index);
        }
    }
    for (const Engine::Transform* child : object.GetTransform().Children()) {
        Collect(child->GetSceneObject(), group, batches);
    }
}

}  // namespace

void MergeStaticMeshes(SceneObject& group) {
    std::map<BatchKey, Batch> batches;
    std::vector<SceneObject*> merged;
    const GroupSpace space{group.GetTransform().LocalToWorldMatrix().Inverse(),
                           Engine::Quaternion::Inverse(group.GetTransform().Rotation())};
    for (const Engine::Transform* child : group.GetTransform().Children()) {
        SceneObject& object = child->GetSceneObject();
        if (object.ActiveSelf() && OnlyMeshes(object)) {
            Collect(object, space, batches);
            merged.push_back(&object);
        }
    }
    // Destroying waits until the walk over the group's children is done, so the list does not
    // change under that loop.
    for (SceneObject* object : merged) {
        object->Destroy();
    }
    Engine::Scene& scene = group.GetScene();
    for (auto& [key, batch] : batches) {
        SceneObject& object = scene.CreateObject("Merged " + batch.material->name, &group);
        auto mesh = std::make_shared<Engine::Mesh>();
        mesh->name = "Merged";
        mesh->SetVertices(std::move(batch.vertices));
        mesh->SetNormals(std::move(batch.normals));
        mesh->SetColors(std::move(batch.colors));
        mesh->SetTriangles(std::move(batch.triangles));
        // The material is copied because other objects may still use the original. The copy turns
        // white since the colour now sits in the vertices and would otherwise count twice.
        auto material = std::make_shared<Engine::Material>(*batch.material);
        material->SetColor(
            material->GetShader()->HasColorProperty("_TintColor") ? "_TintColor" : "_Color",
            Engine::Color::White());
        object.AddComponent<Engine::MeshFilter>().sharedMesh = std::move(mesh);
        object.AddComponent<Engine::MeshRenderer>().sharedMaterials = {std::move(material)};
    }
}

}  // namespace Tycoon::Scene
