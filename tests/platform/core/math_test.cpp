/*
 * Fixes the conventions of the rotation, matrix and random code by checking results against
 * hand-picked values. Rotations are mostly judged by where they send a vector, since different
 * angles can describe the same turn, and floating-point results are compared within a tolerance.
 */
#include <gtest/gtest.h>

#include "platform/core/matrix4x4.hpp"
#include "platform/core/quaternion.hpp"
#include "platform/core/random_source.hpp"

using Engine::Matrix4x4;
using Engine::Quaternion;
using Engine::Vector3;

namespace {

// One turn: the angles in degrees about x, y and z, the vector to turn, and where it should end
// up.
struct TurnCase {
    Vector3 euler;
    Vector3 direction;
    Vector3 expected;
};

// Left-handed, y up, z forward: positive angles turn clockwise looking along the axis.
TEST(Math, EulerTurnsFollowTheEngineConventions) {
    const TurnCase cases[] = {
        {{0, 90, 0}, Vector3::Forward(), Vector3::Right()},
        {{0, -90, 0}, Vector3::Forward(), Vector3::Left()},
        {{90, 0, 0}, Vector3::Forward(), Vector3::Down()},
        {{0, 0, 90}, Vector3::Right(), Vector3::Up()},
        {{0, 180, 0}, Vector3::Right(), Vector3::Left()},
        {{90, 90, 0}, Vector3::Forward(), Vector3::Down()},
        {{0, 90, 90}, Vector3::Up(), Vector3::Forward()},
    };
    for (const auto& c : cases) {
        // The last two cases fix the order as z, then x, then y. For {0, 90, 90}, the turn about z
        // sends up to left, and the turn about y sends left to forward; the other way round, up
        // would end at left.
        const Vector3 turned = Quaternion::Euler(c.euler) * c.direction;
        EXPECT_TRUE(Vector3::Approximately(turned, c.expected))
            << "euler " << c.euler << " turned " << c.direction << " into " << turned;
    }
}

TEST(Math, QuaternionCompositionAppliesTheRightOperandFirst) {
    const Quaternion yaw = Quaternion::AngleAxis(90, Vector3::Up());
    const Quaternion pitch = Quaternion::AngleAxis(90, Vector3::Right());
    // Pitch first sends forward down, and yaw leaves down alone.
    EXPECT_TRUE(Vector3::Approximately((yaw * pitch) * Vector3::Forward(), Vector3::Down()));
    // Yaw first sends forward right, and pitch about x leaves right alone.
    EXPECT_TRUE(Vector3::Approximately((pitch * yaw) * Vector3::Forward(), Vector3::Right()));
    EXPECT_TRUE(Quaternion::Approximately(yaw * Quaternion::Inverse(yaw), Quaternion::Identity()));
}

TEST(Math, EulerAnglesRoundTrip) {
    const Vector3 angles[] = {{10, 20, 30}, {0, 270, 0}, {350, 5, 180}, {45, 135, 300}};
    for (const Vector3& a : angles) {
        const Quaternion q = Quaternion::Euler(a);
        // Compares the rotations and not the angles, because the angles may come back as another
        // triple for the same turn.
        EXPECT_TRUE(Quaternion::Approximately(Quaternion::Euler(q.EulerAngles()), q, 0.05f))
            << a << " came back as " << q.EulerAngles();
    }
    // With small angles like these, the triple itself must come back.
    EXPECT_TRUE(
        Vector3::Approximately(Quaternion::Euler(10, 20, 30).EulerAngles(), {10, 20, 30}, 1e-3f));
}

TEST(Math, LookRotationAndFromTo) {
    const Quaternion look = Quaternion::LookRotation({1, 0, 1});
    // The direction need not have unit length: {1, 0, 1} is normalised only for the comparison.
    EXPECT_TRUE(Vector3::Approximately(look * Vector3::Forward(), Vector3(1, 0, 1).Normalized()));
    EXPECT_TRUE(Vector3::Approximately(look * Vector3::Up(), Vector3::Up()));
    // Looking along the up axis leaves the roll open, so only the forward direction is checked.
    const Quaternion straightUp = Quaternion::LookRotation(Vector3::Up());
    EXPECT_TRUE(Vector3::Approximately(straightUp * Vector3::Forward(), Vector3::Up()));
    const Quaternion turn = Quaternion::FromToRotation({0, 0, 1}, {0, 1, 0});
    EXPECT_TRUE(Vector3::Approximately(turn * Vector3::Forward(), Vector3::Up()));
    // Opposite vectors have no unique turning axis, since any axis at right angles to them will
    // do. Only the end point is checked.
    const Quaternion flip = Quaternion::FromToRotation({1, 0, 0}, {-1, 0, 0});
    EXPECT_TRUE(Vector3::Approximately(flip * Vector3::Right(), Vector3::Left()));
}

TEST(Math, SlerpAndAngle) {
    const Quaternion a = Quaternion::Identity();
    const Quaternion b = Quaternion::Euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::Angle(a, b), 90.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Slerp(a, b, 0.5f)), 45.0f, 1e-3f);
    // The third argument caps the step: of the 90 degrees between a and b, only 30 are turned.
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::RotateTowards(a, b, 30)), 30.0f, 1e-3f);
}

TEST(Math, MatrixInverseUndoesTRS) {
    // The uneven scale makes the inverse more than a transposed rotation with the translation
    // undone.
    const Matrix4x4 m =
        Matrix4x4::TRS({1, -2, 3}, Quaternion::Euler(30, 60, 90), Vector3(2, 3, 0.5f));
    const Vector3 p{4, 5, 6};
    EXPECT_TRUE(Vector3::Approximately(m.Inverse().MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p));
    const Matrix4x4 product = m * m.Inverse();
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            EXPECT_NEAR(product(r, c), r == c ? 1.0f : 0.0f, 1e-5f);
        }
    }
    EXPECT_EQ(Matrix4x4{}.Inverse(), Matrix4x4{});  // singular: zero matrix
}

TEST(Math, RandomRangesStayInsideTheirBounds) {
    Engine::RandomSource random(7);
    bool sawMin = false, sawMax = false;
    for (int i = 0; i < 2000; ++i) {
        // Whole numbers exclude the upper bound, so 20 is the largest result here. The float
        // overload below may return its upper bound.
        const int n = random.Range(10, 21);
        ASSERT_GE(n, 10);
        ASSERT_LT(n, 21);
        sawMin |= n == 10;
        sawMax |= n == 20;
        const float f = random.Range(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 2.0f);
        const float v = random.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LT(v, 1.0f);
    }
    // With 2000 draws over 11 values, both ends should turn up. The fixed seed makes the outcome
    // repeatable.
    EXPECT_TRUE(sawMin && sawMax);
    // An empty or reversed range gives back its first argument.
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 3), 5);
}

}  // namespace
