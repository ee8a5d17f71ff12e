/*
 * Builds a navigation mesh from box colliders and keeps it until a rebuild is asked for. Mesh
 * gathers one upward face from each accepted box below the object, hands the quads to
 * NavigationMesh and remembers either the result or the failure.
 */
#include "platform/nav/nav_mesh_surface.hpp"

#include <array>
#include <cmath>

#include "platform/core/scene_object.hpp"
#include "platform/log/log.hpp"
#include "platform/physics/collider.hpp"

namespace Engine {
namespace {

// The least upward part of a face's unit normal; 0.7 allows a tilt of about 45 degrees.
constexpr float kMinimumUpward = 0.7f;

NavPoint ToNav(Vector3 v) {
    return {v.x, v.y, v.z};
}

// The face of the box whose outward normal points most nearly up, if it is walkable.
void AddTopFace(const BoxCollider& box, NavGeometry& geometry) {
    const Transform& transform = box.GetTransform();
    const Vector3 half = box.size * 0.5f;
    const std::array<Vector3, 3> axes{Vector3::Right(), Vector3::Up(), Vector3::Forward()};
    int best = 0;
    float bestUp = 0;
    float sign = 1;
    for (int i = 0; i < 3; ++i) {
        const float up = transform.TransformDirection(axes[i]).y;
        // Compares sizes without sign, so a box lying on its side or upside down still yields its
        // upper face. Upside down, the Up axis gives -1, so sign is -1 and the local bottom face
        // is taken.
        if (std::fabs(up) > std::fabs(bestUp)) {
            bestUp = up;
            best = i;
            sign = up >= 0 ? 1.0f : -1.0f;
        }
    }
    if (std::fabs(bestUp) < kMinimumUpward) {
        return;
    }
    const Vector3 normal = axes[best] * sign;
    // The other two axes span the face: for best = 1 they are Forward and Right.
    const Vector3 u = axes[(best + 1) % 3];
    const Vector3 v = axes[(best + 2) % 3];
    const Vector3 faceCenter = box.center + Vector3::Scale(normal, half);
    const Vector3 du = Vector3::Scale(u, half);
    const Vector3 dv = Vector3::Scale(v, half);
    // The corners go round the face in order; their winding may be either way because AddQuad
    // settles it.
    geometry.AddQuad(ToNav(transform.TransformPoint(faceCenter - du - dv)),
                     ToNav(transform.TransformPoint(faceCenter + du - dv)),
                     ToNav(transform.TransformPoint(faceCenter + du + dv)),
                     ToNav(transform.TransformPoint(faceCenter - du + dv)));
}

}  // namespace

const NavigationMesh* NavMeshSurface::Mesh() {
    // A failure is remembered as well, so the build is not repeated and the error not logged again
    // on each call.
    if (state_->mesh || state_->failed) {
        return state_->mesh.get();
    }
    try {
        state_->mesh = std::make_unique<NavigationMesh>(CollectGeometry(), settings);
    } catch (const NavBuildError& error) {
        state_->failed = true;
        Log::Error("NavMeshSurface '" + GetSceneObject().Name() + "': " + error.what());
    }
    return state_->mesh.get();
}

// The surface owns the mesh, so pointers that Mesh returned earlier end here. Clearing the failure
// lets the next call try again.
void NavMeshSurface::Rebuild() {
    state_->mesh.reset();
    state_->failed = false;
}

NavGeometry NavMeshSurface::CollectGeometry() const {
    NavGeometry geometry;
    for (const BoxCollider* box : GetSceneObject().GetComponentsInChildren<BoxCollider>()) {
        if (!box->isTrigger &&
            (walkableLayers & PhysicsLayers::MaskOf(box->GetSceneObject().Layer()))) {
            AddTopFace(*box, geometry);
        }
    }
    return geometry;
}

}  // namespace Engine
