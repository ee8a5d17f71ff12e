/*
 * Stores the vertex streams and triangle indices of a mesh and derives bounds and normals from
 * them. The setters take over whole arrays and raise version_, which is how a change becomes
 * visible to whoever compares versions. Vertices go in before triangles, because indices are
 * checked against the vertices held at that moment.
 */
#include "platform/render/mesh.hpp"

#include <stdexcept>
#include <string>

namespace Engine {

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    vertices_ = std::move(vertices);
    RecalculateBounds();
    ++version_;
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
    normals_ = std::move(normals);
    ++version_;
}

void Mesh::SetUv(std::vector<Vector2> uv) {
    uv_ = std::move(uv);
    ++version_;
}

void Mesh::SetColors(std::vector<Color> colors) {
    colors_ = std::move(colors);
    ++version_;
}

void Mesh::SetTriangles(std::vector<int> triangles) {
    if (triangles.size() % 3 != 0) {
        throw std::invalid_argument("mesh " + name + ": triangle index count " +
                                    std::to_string(triangles.size()) + " is not a multiple of 3");
    }
    // The whole list is checked before it is stored, so a throw leaves the old triangles and
    // version in place.
    for (int index : triangles) {
        if (index < 0 || static_cast<size_t>(index) >= vertices_.size()) {
            throw std::invalid_argument(
                "mesh " + name + ": triangle index " + std::to_string(index) + " is outside its " +
                std::to_string(vertices_.size()) + " vertices (set the vertices first)");
        }
    }
    triangles_ = std::move(triangles);
    ++version_;
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    colors_.clear();
    triangles_.clear();
    bounds_ = Bounds();
    // The version goes up rather than back to its start, so an emptied mesh still counts as
    // changed.
    ++version_;
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds();
        return;
    }
    // Starts from the first vertex, not the origin: vertices at x = 5 and x = 7 must span 5 to 7,
    // not 0 to 7.
    Bounds b(vertices_.front(), Vector3::Zero());
    for (const auto& v : vertices_) {
        b.Encapsulate(v);
    }
    bounds_ = b;
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> normals(vertices_.size());
    for (size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        const Vector3 a = vertices_[triangles_[i]], b = vertices_[triangles_[i + 1]],
                      c = vertices_[triangles_[i + 2]];
        // Clockwise winding in a left-handed world: (b - a) x (c - a) points to the front.
        const Vector3 face = Vector3::Cross(b - a, c - a);
        // The cross product is left unnormalized because its length is twice the triangle's area,
        // which gives the weighting: right-angled legs of 1 add length 1, legs of 2 add length 4.
        for (size_t k = 0; k < 3; ++k) {
            normals[triangles_[i + k]] += face;
        }
    }
    for (auto& n : normals) {
        n = n.Normalized();
    }
    SetNormals(std::move(normals));
}

}  // namespace Engine
