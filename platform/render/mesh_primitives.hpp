#pragma once

#include <memory>

#include "platform/core/vector3.hpp"
#include "platform/render/mesh.hpp"

namespace Engine::MeshPrimitives {

// A box of the given size centred on the origin, with flat faces.
std::shared_ptr<Mesh> Box(Vector3 size = Vector3::One());
// A flat rectangle in the x-z plane facing up, centred on the origin.
std::shared_ptr<Mesh> Ground(float width, float depth);
// An upright cylinder standing on the origin, with caps.
std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments = 16);
// A UV sphere centred on the origin.
std::shared_ptr<Mesh> Sphere(float radius, int rings = 8, int segments = 16);

}  // namespace Engine::MeshPrimitives
