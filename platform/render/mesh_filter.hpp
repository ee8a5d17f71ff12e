#pragma once

#include <memory>

#include "platform/core/component.hpp"
#include "platform/render/mesh.hpp"

namespace Engine {

// Holds the mesh a MeshRenderer on the same object draws.
class MeshFilter : public Component {
public:
    // Scene wiring
    std::shared_ptr<Mesh> sharedMesh;

    // The object's own copy of the mesh, made on first use so that changing it leaves
    // other objects that share the mesh alone.
    Mesh& InstanceMesh() {
        if (!ownMesh_ || sharedMesh != ownMesh_) {
            ownMesh_ = sharedMesh ? std::make_shared<Mesh>(*sharedMesh) : std::make_shared<Mesh>();
            sharedMesh = ownMesh_;
        }
        return *ownMesh_;
    }

    MeshFilter() = default;
    MeshFilter(const MeshFilter& other) : Component(other), sharedMesh(other.sharedMesh) {}

private:
    std::shared_ptr<Mesh> ownMesh_;
};

}  // namespace Engine
