#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/component.hpp"
#include "platform/nav/navigation_mesh.hpp"
#include "platform/physics/fresh_on_copy.hpp"
#include "platform/physics/physics_layers.hpp"

namespace Engine {

// The walkable surface of the scene: the top faces of the solid box colliders below this
// object on `walkableLayers`, built into a navigation mesh when the surface first runs (or
// when an agent first needs it).
class NavMeshSurface : public Component {
public:
    // Scene wiring
    std::uint32_t walkableLayers = PhysicsLayers::AllLayers;
    NavBuildSettings settings;

    // The mesh, built now if it was not yet; null (and an error in the log) when the
    // surface has no walkable geometry.
    const NavigationMesh* Mesh();
    // Drops the mesh so that the next use builds it from the colliders as they are now.
    void Rebuild();

protected:
    void OnFirstRun() override { Mesh(); }

private:
    NavGeometry CollectGeometry() const;

    struct Runtime {
        std::unique_ptr<NavigationMesh> mesh;
        bool failed = false;
    };
    FreshOnCopy<Runtime> state_;
};

}  // namespace Engine
