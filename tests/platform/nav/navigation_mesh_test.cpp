#include "platform/nav/navigation_mesh.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/nav/nav_path_follower.hpp"

namespace Engine {
namespace {

// An L-shaped road: 8 wide, north from the origin to z = 40, then east to x = 40.
NavGeometry LRoad() {
    NavGeometry road;
    road.AddQuad({-4, 0, 0}, {4, 0, 0}, {4, 0, 44}, {-4, 0, 44});
    road.AddQuad({-4, 0, 36}, {40, 0, 36}, {40, 0, 44}, {-4, 0, 44});
    return road;
}

float Length(const NavPoint& p) {
    return std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
}

TEST(NavigationMeshTest, PathAroundACornerBendsAtTheInnerEdge) {
    const NavigationMesh mesh(LRoad(), NavBuildSettings{});
    EXPECT_GT(mesh.PolygonCount(), 0);

    const auto path = mesh.FindPath({0, 0, 2}, {38, 0, 40});
    ASSERT_GE(path.size(), 3u);
    EXPECT_NEAR(path.front().z, 2, 0.5);
    EXPECT_NEAR(path.back().x, 38, 0.5);
    // The corner sits near the inside of the bend, kept off the edge by the agent radius.
    EXPECT_NEAR(path[1].x, 4 - 0.5, 0.6);
    EXPECT_NEAR(path[1].z, 36 + 0.5, 0.6);
}

TEST(NavigationMeshTest, PointsOffTheMeshGiveNoPath) {
    const NavigationMesh mesh(LRoad(), NavBuildSettings{});
    EXPECT_TRUE(mesh.FindPath({30, 0, 5}, {38, 0, 40}).empty());
}

TEST(NavigationMeshTest, DownwardOrEmptyGeometryIsRefused) {
    EXPECT_THROW(NavigationMesh(NavGeometry{}, NavBuildSettings{}), NavBuildError);
    NavGeometry wall;
    wall.vertices = {0, 0, 0, 10, 0, 0, 10, 10, 0};
    wall.triangles = {0, 1, 2};
    EXPECT_THROW(NavigationMesh(wall, NavBuildSettings{}), NavBuildError);
    NavGeometry broken = LRoad();
    broken.triangles.back() = 99;
    EXPECT_THROW(NavigationMesh(broken, NavBuildSettings{}), NavBuildError);
}

TEST(NavPathFollowerTest, SteersAlongThePathThenStraightAtTheGoal) {
    const NavigationMesh mesh(LRoad(), NavBuildSettings{});
    NavPathFollower follower(mesh);

    const NavPoint goal{38, 0, 40};
    NavPoint first = follower.SteerDirection({0, 0, 2}, goal);
    EXPECT_TRUE(follower.HasPath());
    EXPECT_NEAR(Length(first), 1, 1e-4);
    EXPECT_GT(first.z, 0.99f);  // up the first leg, not across the field

    // Walk along the directions: the follower reaches the goal on the surface.
    NavPoint at{0, 0, 2};
    for (int i = 0; i < 200; ++i) {
        const NavPoint d = follower.SteerDirection(at, goal);
        at = {at.x + d.x * 0.5f, at.y, at.z + d.z * 0.5f};
    }
    EXPECT_NEAR(at.x, goal.x, 0.6);
    EXPECT_NEAR(at.z, goal.z, 0.6);
}

TEST(NavPathFollowerTest, OffTheMeshPointsStraightAtTheDestination) {
    const NavigationMesh mesh(LRoad(), NavBuildSettings{});
    NavPathFollower follower(mesh);
    const NavPoint d = follower.SteerDirection({30, 0, 0}, {30, 0, 10});
    EXPECT_FALSE(follower.HasPath());
    EXPECT_NEAR(d.z, 1, 1e-5);
}

TEST(NavPathFollowerTest, JumpingToANewPlacePlansAgain) {
    const NavigationMesh mesh(LRoad(), NavBuildSettings{});
    NavPathFollower follower(mesh);
    const NavPoint goal{0, 0, 30};
    follower.SteerDirection({0, 0, 2}, goal);
    // Teleported past the goal onto the east leg: the new direction points back west/south.
    const NavPoint d = follower.SteerDirection({30, 0, 40}, goal);
    EXPECT_LT(d.x, -0.5f);
}

}  // namespace
}  // namespace Engine
