/*
 * Checks a component that moves its object along a closed loop of points at a set speed. Position
 * follows from a distance along the loop, which grows with speed and time and wraps at the total
 * length, so expected positions can be worked out from the distance covered. The points are set
 * before the scene starts, and the frames then move the object. Further tests cover facing, hidden
 * objects, jumps and paths without length.
 */
#include "platform/path/path_follower.hpp"

#include <gtest/gtest.h>

#include "platform/core/scene.hpp"

namespace {

using Engine::PathFollower;
using Engine::Vector3;

// A 40-unit square loop in the plane y = 2, walked at 5 units per second.
struct SquareLoop {
    Engine::Scene scene;
    Engine::SceneObject& object = scene.CreateObject("Drone");
    PathFollower& follower = object.AddComponent<PathFollower>();

    SquareLoop() {
        // Four legs of 10 make the loop 40 long, the last leg running from (0, 2, 10) back to the
        // first point.
        follower.points = {{0, 2, 0}, {10, 2, 0}, {10, 2, 10}, {0, 2, 10}};
        follower.speed = 5.0f;
        scene.Start();
    }
    Vector3 Position() const { return object.GetTransform().Position(); }
};

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_TRUE(Vector3::Approximately(actual, expected, 1e-3f))
        << "at " << actual.x << ", " << actual.y << ", " << actual.z;
}

// Hello: the object starts on the first point and moves along the legs at its speed.
TEST(PathFollower, HelloMovesItsObjectAlongThePathAtItsSpeed) {
    SquareLoop loop;
    ExpectNear(loop.Position(), {0, 2, 0});

    loop.scene.RunFor(1.0);
    ExpectNear(loop.Position(), {5, 2, 0});
    loop.scene.RunFor(2.0);
    // Three seconds in total cover 15 units: the whole first leg and 5 units of the second.
    ExpectNear(loop.Position(), {10, 2, 5});
}

TEST(PathFollower, TheLoopClosesBackToTheFirstPoint) {
    SquareLoop loop;
    EXPECT_FLOAT_EQ(loop.follower.Length(), 40.0f);

    loop.scene.RunFor(7.0);  // 35 units: halfway down the leg back to the start
    ExpectNear(loop.Position(), {0, 2, 5});
    loop.scene.RunFor(2.0);  // 45 units: once round and 5 more
    ExpectNear(loop.Position(), {5, 2, 0});
    // The distance is kept within the loop, so 45 units read as 45 - 40 = 5.
    EXPECT_NEAR(loop.follower.Distance(), 5.0f, 1e-3f);
}

TEST(PathFollower, ASpeedSetOnTheWayTakesEffectFromTheNextFrame) {
    SquareLoop loop;
    loop.scene.RunFor(1.0);
    loop.follower.speed = 1.0f;
    loop.scene.RunFor(2.0);
    // The 5 units already covered stay, and two seconds at the new speed add 2; a speed change
    // doesn't recompute the past.
    ExpectNear(loop.Position(), {7, 2, 0});

    loop.follower.speed = 0.0f;
    loop.scene.RunFor(5.0);
    ExpectNear(loop.Position(), {7, 2, 0});
}

TEST(PathFollower, ANegativeSpeedRunsThePathBackwards) {
    SquareLoop loop;
    loop.follower.speed = -5.0f;
    loop.scene.RunFor(1.0);
    // Going 5 back from the start wraps to 35, which is halfway along the last leg. The object
    // faces the way it travels, +Z, not the way the leg runs.
    ExpectNear(loop.Position(), {0, 2, 5});
    ExpectNear(loop.object.GetTransform().Forward(), {0, 0, 1});  // back toward the last point
}

TEST(PathFollower, TheObjectFacesAlongTheLegItIsOn) {
    SquareLoop loop;
    loop.scene.RunFor(1.0);
    ExpectNear(loop.object.GetTransform().Forward(), {1, 0, 0});
    loop.scene.RunFor(2.0);
    ExpectNear(loop.object.GetTransform().Forward(), {0, 0, 1});
}

TEST(PathFollower, WithoutFacingTheRotationIsLeftAlone) {
    SquareLoop loop;
    loop.follower.faceTravel = false;
    loop.object.GetTransform().SetEulerAngles({0, 45, 0});
    // Three seconds take the object round the first corner, where facing along the path would have
    // changed its yaw.
    loop.scene.RunFor(3.0);
    EXPECT_NEAR(loop.object.GetTransform().EulerAngles().y, 45.0f, 1e-3f);
}

TEST(PathFollower, AHiddenObjectStaysWhereItWasHidden) {
    SquareLoop loop;
    loop.scene.RunFor(1.0);
    loop.object.SetActive(false);
    loop.scene.RunFor(3.0);
    ExpectNear(loop.Position(), {5, 2, 0});

    loop.object.SetActive(true);
    loop.scene.RunFor(1.0);
    // One more second adds 5 to the 5 covered before hiding, so the three hidden seconds count for
    // nothing.
    ExpectNear(loop.Position(), {10, 2, 0});
}

TEST(PathFollower, SetDistanceJumpsAlongTheLoop) {
    SquareLoop loop;
    loop.follower.SetDistance(-5.0f);
    EXPECT_NEAR(loop.follower.Distance(), 35.0f, 1e-3f);
    // The object has moved although no frame ran after the call, so SetDistance places it at once.
    ExpectNear(loop.Position(), {0, 2, 5});
    // Distances beyond one round wrap here too: 85 - 2 * 40 = 5. The 15 below lies on the second
    // leg, which runs along +Z.
    ExpectNear(loop.follower.PointAt(85.0f), {5, 2, 0});
    ExpectNear(loop.follower.DirectionAt(15.0f), {0, 0, 1});
}

// A path without length holds the object on its one point; without points it is left
// where it stands.
TEST(PathFollower, DegeneratePathsDoNotMoveTheObject) {
    Engine::Scene scene;
    auto& single = scene.CreateObject("Single");
    auto& one = single.AddComponent<PathFollower>();
    // Two equal points give a leg of zero length, so there is no direction to face and no length
    // to wrap the distance by.
    one.points = {{3, 4, 5}, {3, 4, 5}};
    one.speed = 10.0f;
    auto& empty = scene.CreateObject("Empty");
    empty.GetTransform().SetPosition({1, 1, 1});
    empty.AddComponent<PathFollower>().speed = 10.0f;
    scene.Start();
    scene.RunFor(1.0);

    ExpectNear(single.GetTransform().Position(), {3, 4, 5});
    EXPECT_EQ(one.Length(), 0.0f);
    ExpectNear(empty.GetTransform().Position(), {1, 1, 1});
}

}  // namespace
