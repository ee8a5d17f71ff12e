/*
 * Checks how transforms combine local values with those of their parents, and how world values are
 * set, converted and kept. The fixture's parent is moved, turned and scaled, so a mistake in the
 * order of these steps shows up in the child's world position. Later tests use objects without a
 * parent, where world and local values coincide and the turning methods can be checked on their
 * own.
 */
#include <gtest/gtest.h>

#include "platform/core/scene.hpp"

using Engine::Quaternion;
using Engine::Scene;
using Engine::SceneObject;
using Engine::Space;
using Engine::Transform;
using Engine::Vector3;

namespace {

struct TransformTest : ::testing::Test {
    Scene scene;
    Transform& parent = scene.CreateObject("parent").GetTransform();
    Transform& child = scene.CreateObject("child", &parent.GetSceneObject()).GetTransform();

    void SetUp() override {
        parent.SetLocalPosition({10, 0, 5});
        parent.SetLocalRotation(Quaternion::Euler(0, 90, 0));
        parent.SetLocalScale({2, 2, 2});
        child.SetLocalPosition({0, 0, 1});
    }
};

TEST_F(TransformTest, WorldValuesComeFromTheParents) {
    // Scale comes first, then rotation, then position: (0, 0, 1) becomes (0, 0, 2), the yaw turns
    // it to (2, 0, 0), and adding (10, 0, 5) gives (12, 0, 5).
    EXPECT_TRUE(Vector3::Approximately(child.Position(), {12, 0, 5}));
    EXPECT_TRUE(Vector3::Approximately(child.Forward(), Vector3::Right()));
    EXPECT_TRUE(Vector3::Approximately(child.Right(), Vector3::Back()));
    EXPECT_TRUE(Vector3::Approximately(child.LossyScale(), {2, 2, 2}));
    parent.SetPosition({0, 0, 0});  // moving the parent moves the cached child
    EXPECT_TRUE(Vector3::Approximately(child.Position(), {2, 0, 0}));
}

TEST_F(TransformTest, WorldAndLocalConversionsRoundTrip) {
    const Vector3 points[] = {{0, 0, 0}, {1, 2, 3}, {-5, 0.5f, 7}};
    for (const Vector3& p : points) {
        EXPECT_TRUE(
            Vector3::Approximately(child.InverseTransformPoint(child.TransformPoint(p)), p));
        EXPECT_TRUE(Vector3::Approximately(
            child.InverseTransformDirection(child.TransformDirection(p)), p));
        EXPECT_TRUE(
            Vector3::Approximately(child.InverseTransformVector(child.TransformVector(p)), p));
    }
    // A vector takes the parent's scale of 2 along with the rotation, while a direction is only
    // rotated and keeps its length of 1.
    EXPECT_TRUE(Vector3::Approximately(child.TransformVector({0, 0, 1}), {2, 0, 0}));
    EXPECT_TRUE(Vector3::Approximately(child.TransformDirection({0, 0, 1}), {1, 0, 0}));
}

TEST_F(TransformTest, SettingWorldValuesUnderAParent) {
    // The world position is set before the rotation, and turning the child in place must not shift
    // it.
    child.SetPosition({0, 4, 0});
    child.SetRotation(Quaternion::Euler(0, 0, 90));
    EXPECT_TRUE(Vector3::Approximately(child.Position(), {0, 4, 0}));
    EXPECT_TRUE(Quaternion::Approximately(child.Rotation(), Quaternion::Euler(0, 0, 90)));
    EXPECT_TRUE(
        Vector3::Approximately(child.LocalPosition(), parent.InverseTransformPoint({0, 4, 0})));
}

TEST_F(TransformTest, ReparentingKeepsWorldPlacementOrLocalValues) {
    const Vector3 world = child.Position();
    const Quaternion rotation = child.Rotation();
    child.SetParent(nullptr);
    EXPECT_TRUE(Vector3::Approximately(child.Position(), world));
    EXPECT_TRUE(Quaternion::Approximately(child.Rotation(), rotation));
    // With no parent left to supply it, the world scale of 2 has to move into the local scale.
    EXPECT_TRUE(Vector3::Approximately(child.LocalScale(), {2, 2, 2}));
    // Passing false keeps the local values instead, so the former world position is now read
    // relative to the parent and the child jumps in the world.
    child.SetParent(&parent, false);
    EXPECT_TRUE(Vector3::Approximately(child.LocalPosition(), world));
    EXPECT_EQ(parent.ChildCount(), 1u);
}

TEST_F(TransformTest, LookAtPointsForwardAtTheTarget) {
    Transform& eye = scene.CreateObject("eye").GetTransform();
    eye.SetPosition({0, 0, 0});
    eye.LookAt({0, 0, -5});
    EXPECT_TRUE(Vector3::Approximately(eye.Forward(), Vector3::Back()));
    EXPECT_TRUE(Vector3::Approximately(eye.Up(), Vector3::Up()));
    eye.LookAt(child);
    // The eye is at the origin, so the direction to the child is simply the child's position,
    // normalized.
    EXPECT_TRUE(Vector3::Approximately(eye.Forward(), child.Position().Normalized()));
    const Quaternion before = eye.Rotation();
    eye.LookAt(eye.Position());  // no direction: keeps its rotation
    EXPECT_TRUE(Quaternion::Approximately(eye.Rotation(), before));
}

TEST_F(TransformTest, RotateAroundMovesAndTurns) {
    Transform& moon = scene.CreateObject("moon").GetTransform();
    moon.SetPosition({5, 0, 0});
    moon.RotateAround({0, 0, 0}, Vector3::Up(), 90);
    // A turn of +90 degrees about up carries +X to -Z. The object's own forward turns by the same
    // angle, from +Z to +X.
    EXPECT_TRUE(Vector3::Approximately(moon.Position(), {0, 0, -5}));
    EXPECT_TRUE(Vector3::Approximately(moon.Forward(), Vector3::Right()));
}

TEST_F(TransformTest, TranslateAndRotateInSelfOrWorldSpace) {
    Transform& car = scene.CreateObject("car").GetTransform();
    car.SetRotation(Quaternion::Euler(0, 90, 0));
    // Without a space argument the move follows the object's own axes, and after the 90 degree yaw
    // its forward is world +X.
    car.Translate({0, 0, 1});
    EXPECT_TRUE(Vector3::Approximately(car.Position(), {1, 0, 0}));
    car.Translate({0, 0, 1}, Space::World);
    EXPECT_TRUE(Vector3::Approximately(car.Position(), {1, 0, 1}));
    // The turn adds to the existing yaw, 90 + 90 = 180 degrees, so forward becomes -Z.
    car.Rotate({0, 90, 0});
    EXPECT_TRUE(Vector3::Approximately(car.Forward(), Vector3::Back()));
}

}  // namespace
