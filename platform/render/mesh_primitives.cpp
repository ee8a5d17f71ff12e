/*
 * Generates simple meshes in code. Each shape function fills a Builder with positions, normals,
 * texture coordinates and indices, then Build moves them into a new Mesh. Flat surfaces repeat
 * their corner vertices so that each face keeps its own normal, while the sphere shares vertices
 * between neighbouring faces to look smooth. Triangles are wound clockwise seen from outside.
 */
#include "platform/render/mesh_primitives.hpp"

#include <cmath>
#include <vector>

namespace Engine::MeshPrimitives {
namespace {

// Gathers the arrays of one mesh. The vertices, normals and uv must grow by the same amount, since
// one index addresses all three.
struct Builder {
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uv;
    std::vector<int> triangles;

    // A quad a, b, c, d clockwise seen from its front.
    void Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 normal) {
        // Taken before the corners are added, so it is the index of a. For a second quad it is 4,
        // giving triangles 4, 5, 6 and 4, 6, 7, which share the diagonal from a to c.
        const int base = static_cast<int>(vertices.size());
        vertices.insert(vertices.end(), {a, b, c, d});
        normals.insert(normals.end(), 4, normal);
        uv.insert(uv.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        triangles.insert(triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }

    // Moves the arrays out, so a builder yields one mesh. The vertices are set before the
    // triangles because SetTriangles rejects indices beyond them.
    std::shared_ptr<Mesh> Build(const char* name) {
        auto mesh = std::make_shared<Mesh>();
        mesh->name = name;
        mesh->SetVertices(std::move(vertices));
        mesh->SetNormals(std::move(normals));
        mesh->SetUv(std::move(uv));
        mesh->SetTriangles(std::move(triangles));
        return mesh;
    }
};

}  // namespace

// Six quads of four corners make 24 vertices and 12 triangles; the eight geometric corners are not
// shared, which keeps the edges hard.
std::shared_ptr<Mesh> Box(Vector3 size) {
    const Vector3 h = size * 0.5f;
    Builder b;
    // Each face: corners clockwise seen from outside.
    b.Quad({-h.x, -h.y, -h.z}, {-h.x, h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, -h.y, -h.z},
           Vector3::Back());
    b.Quad({h.x, -h.y, h.z}, {h.x, h.y, h.z}, {-h.x, h.y, h.z}, {-h.x, -h.y, h.z},
           Vector3::Forward());
    b.Quad({-h.x, -h.y, h.z}, {-h.x, h.y, h.z}, {-h.x, h.y, -h.z}, {-h.x, -h.y, -h.z},
           Vector3::Left());
    b.Quad({h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, h.y, h.z}, {h.x, -h.y, h.z},
           Vector3::Right());
    b.Quad({-h.x, h.y, -h.z}, {-h.x, h.y, h.z}, {h.x, h.y, h.z}, {h.x, h.y, -h.z}, Vector3::Up());
    b.Quad({-h.x, -h.y, h.z}, {-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z},
           Vector3::Down());
    return b.Build("Box");
}

std::shared_ptr<Mesh> Ground(float width, float depth) {
    const float x = width * 0.5f, z = depth * 0.5f;
    Builder b;
    b.Quad({-x, 0, -z}, {-x, 0, z}, {x, 0, z}, {x, 0, -z}, Vector3::Up());
    return b.Build("Ground");
}

// Builds each segment as a side quad plus one triangle of the top cap and one of the bottom, 10
// vertices in all, so the default 16 segments give 160 vertices and 64 triangles.
std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments) {
    Builder b;
    const float step = 2.0f * Mathf::Pi / static_cast<float>(segments);
    for (int i = 0; i < segments; ++i) {
        const float a0 = step * static_cast<float>(i), a1 = step * static_cast<float>(i + 1);
        const Vector3 p0{std::cos(a0) * radius, 0, std::sin(a0) * radius};
        const Vector3 p1{std::cos(a1) * radius, 0, std::sin(a1) * radius};
        const Vector3 up{0, height, 0};
        // The direction to the middle of the segment's edge serves all four corners, so the sides
        // are shaded as flat facets.
        const Vector3 n = ((p0 + p1) * 0.5f).Normalized();
        // Seen from outside, p0 lies left of p1.
        b.Quad(p0, p0 + up, p1 + up, p1, n);
        const int base = static_cast<int>(b.vertices.size());
        // Top triangle, then bottom. The rim points run in opposite order in the two, so that one
        // faces up and the other down.
        b.vertices.insert(b.vertices.end(), {up, p1 + up, p0 + up, Vector3::Zero(), p0, p1});
        b.normals.insert(b.normals.end(), 3, Vector3::Up());
        b.normals.insert(b.normals.end(), 3, Vector3::Down());
        b.uv.insert(b.uv.end(), 6, Vector2(0.5f, 0.5f));
        b.triangles.insert(b.triangles.end(),
                           {base, base + 1, base + 2, base + 3, base + 4, base + 5});
    }
    return b.Build("Cylinder");
}

// Lays out a grid of rings + 1 rows by segments + 1 columns, 9 by 17 = 153 vertices by default,
// and joins neighbouring rows with triangles. Both counts are divisors and must be above 0.
std::shared_ptr<Mesh> Sphere(float radius, int rings, int segments) {
    Builder b;
    for (int r = 0; r <= rings; ++r) {
        const float polar = Mathf::Pi * static_cast<float>(r) / static_cast<float>(rings);
        // The last column repeats the positions of the first with u = 1 instead of 0, so the
        // texture does not run backwards across the seam.
        for (int s = 0; s <= segments; ++s) {
            const float azimuth =
                2.0f * Mathf::Pi * static_cast<float>(s) / static_cast<float>(segments);
            // Minus the cosine puts row 0 at the bottom pole and the last row at the top. As a
            // unit vector it is both the normal and, scaled by the radius, the position.
            const Vector3 n{std::sin(polar) * std::cos(azimuth), -std::cos(polar),
                            std::sin(polar) * std::sin(azimuth)};
            b.vertices.push_back(n * radius);
            b.normals.push_back(n);
            b.uv.push_back({static_cast<float>(s) / static_cast<float>(segments),
                            static_cast<float>(r) / static_cast<float>(rings)});
        }
    }
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            // c is the vertex one row above a. With 16 segments, r = 1 and s = 2 give a = 19 and c
            // = 36, so the triangles are 19, 36, 37 and 19, 37, 20.
            const int a = r * (segments + 1) + s, c = a + segments + 1;
            b.triangles.insert(b.triangles.end(), {a, c, c + 1, a, c + 1, a + 1});
        }
    }
    return b.Build("Sphere");
}

}  // namespace Engine::MeshPrimitives
