#include "platform/render/mesh.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using Engine::Mesh;
using Engine::Vector3;

// Hello: a quad in the ground plane, seen from above, with its bounds and normals.
TEST(Mesh, HelloQuadHasBoundsAndUpwardNormals) {
    Mesh quad;
    quad.SetVertices({{-1, 0, -2}, {-1, 0, 2}, {1, 0, 2}, {1, 0, -2}});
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
    EXPECT_EQ(mesh.GetBounds().Min(), Vector3(-3, -1, 0));
    EXPECT_EQ(mesh.GetBounds().Max(), Vector3(2, 5, 4));
}

TEST(Mesh, BadTrianglesAreRefusedAndTheOldOnesKept) {
    Mesh mesh;
    mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    mesh.SetTriangles({0, 1, 2});
    EXPECT_THROW(mesh.SetTriangles({0, 1}), std::invalid_argument);
    EXPECT_THROW(mesh.SetTriangles({0, 1, 3}), std::invalid_argument);
    EXPECT_EQ(mesh.Triangles(), (std::vector<int>{0, 1, 2}));
}

}  // namespace
