/*
 * Builds meshes by hand and from the primitive makers and checks bounds, normals, change counting
 * and triangle checks. Vertices are set before triangles, because the indices are checked against
 * them. Winding matters throughout: a triangle faces along the cross product of its edges, taken
 * in index order.
 */
#include "platform/render/mesh.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/render/mesh_primitives.hpp"

namespace {

using Engine::Mesh;
using Engine::Vector3;

// Hello: a quad in the ground plane, seen from above, with its bounds and normals.
TEST(Mesh, HelloQuadHasBoundsAndUpwardNormals) {
    Mesh quad;
    quad.SetVertices({{-1, 0, -2}, {-1, 0, 2}, {1, 0, 2}, {1, 0, -2}});
    // For the first triangle the edges from vertex 0 are (0, 0, 4) and (2, 0, 4), whose cross
    // product is (0, 8, 0): up. Reversed indices would face down.
    quad.SetTriangles({0, 1, 2, 0, 2, 3});
    quad.RecalculateNormals();

    EXPECT_EQ(quad.GetBounds().center, Vector3(0, 0, 0));
    EXPECT_EQ(quad.GetBounds().Size(), Vector3(2, 0, 4));
    for (const auto& n : quad.Normals()) {
        EXPECT_TRUE(Vector3::Approximately(n, Vector3::Up())) << n;
    }
}

TEST(Mesh, NewVerticesRecomputeBoundsAndBumpTheVersion) {
    Mesh mesh;
    mesh.SetVertices({{0, 0, 0}, {1, 1, 1}});
    const auto version = mesh.Version();
    mesh.SetVertices({{-3, 5, 0}, {2, -1, 4}, {0, 0, 0}});
    EXPECT_GT(mesh.Version(), version);
    // The bounds are taken per axis and only from the new vertices: x = -3 comes from the first, y
    // = -1 from the second.
    EXPECT_EQ(mesh.GetBounds().Min(), Vector3(-3, -1, 0));
    EXPECT_EQ(mesh.GetBounds().Max(), Vector3(2, 5, 4));
}

TEST(Mesh, BadTrianglesAreRefusedAndTheOldOnesKept) {
    Mesh mesh;
    mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    mesh.SetTriangles({0, 1, 2});
    // Two indices are not a whole triangle, and below, index 3 points past the three vertices.
    // Both must be found before anything is stored, or the old list would be lost.
    EXPECT_THROW(mesh.SetTriangles({0, 1}), std::invalid_argument);
    EXPECT_THROW(mesh.SetTriangles({0, 1, 3}), std::invalid_argument);
    EXPECT_EQ(mesh.Triangles(), (std::vector<int>{0, 1, 2}));
}

// Every triangle of a primitive must face the way its normals say, or back-face culling
// would hide it.
TEST(MeshPrimitives, TrianglesFaceOutward) {
    using namespace Engine::MeshPrimitives;
    for (const auto& mesh : {Box({1, 2, 3}), Ground(4, 2), Cylinder(0.5f, 2), Sphere(1)}) {
        const auto& v = mesh->Vertices();
        const auto& n = mesh->Normals();
        const auto& t = mesh->Triangles();
        ASSERT_EQ(n.size(), v.size()) << mesh->name;
        for (size_t i = 0; i < t.size(); i += 3) {
            // The cross product of two edges points where the winding faces; its length is twice
            // the triangle's area, so flat ones come out near zero.
            const Vector3 face = Vector3::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
            if (face.SqrMagnitude() < 1e-12f) {
                continue;  // the sphere's poles
            }
            // The sum points roughly outward even where the three normals differ, as on a curved
            // side. Only the sign of the dot product counts, so it needs no normalising.
            const Vector3 normal = n[t[i]] + n[t[i + 1]] + n[t[i + 2]];
            EXPECT_GT(Vector3::Dot(face, normal), 0) << mesh->name << " triangle " << i / 3;
        }
    }
    EXPECT_EQ(Box({1, 2, 3})->GetBounds().Size(), Vector3(1, 2, 3));
    EXPECT_EQ(Cylinder(0.5f, 2)->GetBounds().Max().y, 2);
}

}  // namespace
