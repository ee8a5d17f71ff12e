#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/vector2.hpp"
#include "platform/core/vector3.hpp"
#include "platform/render/bounds.hpp"
#include "platform/render/color.hpp"

namespace Engine {

// Triangle mesh data. Setting vertices recomputes the bounds; every change bumps the
// version so a renderer knows to upload it again.
class Mesh {
public:
    std::string name;

    const std::vector<Vector3>& Vertices() const { return vertices_; }
    const std::vector<Vector3>& Normals() const { return normals_; }
    const std::vector<Vector2>& Uv() const { return uv_; }
    const std::vector<Color>& Colors() const { return colors_; }
    const std::vector<int>& Triangles() const { return triangles_; }
    const Bounds& GetBounds() const { return bounds_; }
    std::uint64_t Version() const { return version_; }

    void SetVertices(std::vector<Vector3> vertices);
    void SetNormals(std::vector<Vector3> normals);
    void SetUv(std::vector<Vector2> uv);
    void SetColors(std::vector<Color> colors);
    // Three indices a triangle, clockwise seen from the front. Throws std::invalid_argument
    // when the count is not a multiple of 3 or an index is outside the vertices.
    void SetTriangles(std::vector<int> triangles);
    void Clear();

    void RecalculateBounds();
    // Smooth normals: the area-weighted average of the faces around each vertex.
    void RecalculateNormals();

private:
    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<Color> colors_;
    std::vector<int> triangles_;
    Bounds bounds_;
    std::uint64_t version_ = 1;
};

}  // namespace Engine
