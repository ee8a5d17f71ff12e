/*
 * Checks navigation through scene components: a surface that builds its mesh from box colliders
 * below it, and an agent that turns a destination into a desired velocity. The scene has to be
 * started before the mesh or the agent is used. The agent only reports a velocity; the tests move
 * its object themselves.
 */
#include <gtest/gtest.h>

#include "platform/core/scene.hpp"
#include "platform/nav/nav_mesh_agent.hpp"
#include "platform/nav/nav_mesh_surface.hpp"
#include "platform/physics/collider.hpp"

namespace Engine {
namespace {

// Two road slabs below one surface: north from the origin, then east from z = 40.
NavMeshSurface& LRoad(Scene& scene) {
    SceneObject& road = scene.CreateObject("road");
    auto& surface = road.AddComponent<NavMeshSurface>();
    SceneObject& north = scene.CreateObject("north", &road);
    // A box 1 high centred at y = -0.5 has its top at y = 0, the height the paths are expected on.
    north.GetTransform().SetLocalPosition({0, -0.5f, 22});
    north.AddComponent<BoxCollider>().size = {8, 1, 44};
    SceneObject& east = scene.CreateObject("east", &road);
    east.GetTransform().SetLocalPosition({18, -0.5f, 40});
    // The yaw lays the 44 unit length along x, so the slab covers x from -4 to 40 and z from 36 to
    // 44, overlapping the north slab at the corner.
    east.GetTransform().SetLocalEulerAngles({0, 90, 0});
    east.AddComponent<BoxCollider>().size = {8, 1, 44};
    return surface;
}

TEST(NavSceneTest, SurfaceIsBuiltFromTheTopsOfItsBoxes) {
    Scene scene;
    NavMeshSurface& surface = LRoad(scene);
    scene.Start();
    const NavigationMesh* mesh = surface.Mesh();
    ASSERT_NE(mesh, nullptr);
    const auto path = mesh->FindPath({0, 0, 2}, {38, 0, 40});
    // At least three points means the path bends between start and end instead of cutting across
    // the corner.
    ASSERT_GE(path.size(), 3u);
    EXPECT_NEAR(path.front().y, 0, 0.3);  // on the top faces, not the bottoms
    EXPECT_NEAR(path.back().x, 38, 0.5);
}

TEST(NavSceneTest, AgentPointsAlongThePathFromWhereItsObjectIs) {
    Scene scene;
    LRoad(scene);
    SceneObject& walker = scene.CreateObject("walker");
    walker.GetTransform().SetPosition({0, 0, 2});
    auto& agent = walker.AddComponent<NavMeshAgent>();
    agent.speed = 2;
    scene.Start();

    EXPECT_EQ(agent.DesiredVelocity(), Vector3::Zero());
    agent.SetDestination({38, 0, 40});
    const Vector3 up = agent.DesiredVelocity();
    EXPECT_TRUE(agent.OnNavMesh());
    EXPECT_NEAR(up.Magnitude(), 2, 1e-4);
    EXPECT_GT(up.z, 1.9f);

    // Moving the object directly, without setting the destination again, must be enough to change
    // the direction.
    walker.GetTransform().SetPosition({20, 0, 40});
    const Vector3 east = agent.DesiredVelocity();
    EXPECT_GT(east.x, 1.9f);
}

TEST(NavSceneTest, AgentWithoutASurfaceHeadsStraightForTheDestination) {
    Scene scene;
    SceneObject& walker = scene.CreateObject("walker");
    auto& agent = walker.AddComponent<NavMeshAgent>();
    agent.speed = 1;
    scene.Start();
    agent.SetDestination({3, 5, 4});
    EXPECT_FALSE(agent.OnNavMesh());
    // The height difference is dropped: (3, 0, 4) has length 5, which gives (0.6, 0, 0.8) at speed
    // 1.
    EXPECT_TRUE(Vector3::Approximately(agent.DesiredVelocity(), {0.6f, 0, 0.8f}));
}

}  // namespace
}  // namespace Engine
