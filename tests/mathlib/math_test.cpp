/*
 * Checks the angle, sight, distance and path helpers with inputs whose results can be worked out
 * by hand. Directions are mostly axis-aligned, and exact comparison is kept for results that
 * should carry no rounding error.
 */
#include "mathlib/math.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

using GameCore::Math;
using GameCore::Vector3;

// Hello: ContAngle measures clockwise about y, seen from above, from 0 up to 360.
TEST(Math, HelloContAngle) {
    EXPECT_FLOAT_EQ(Math::ContAngle({0, 0, 1}, {1, 0, 0}), 90.0f);
    EXPECT_FLOAT_EQ(Math::ContAngle({0, 0, 1}, {-1, 0, 0}), 270.0f);
    EXPECT_FLOAT_EQ(Math::ContAngle({0, 0, 1}, {0, 0, 1}), 0.0f);
    EXPECT_FLOAT_EQ(Math::ContAngle({0, 0, 1}, {0, 0, -1}), 180.0f);
}

TEST(Math, AngleDirIsTheSideAboutUp) {
    const Vector3 up{0, 1, 0};
    EXPECT_EQ(Math::AngleDir({0, 0, 1}, {1, 0, 0}, up), 1);
    EXPECT_EQ(Math::AngleDir({0, 0, 1}, {-1, 0, 0}, up), -1);
    // The second vector is twice as long but parallel, so it lies on neither side; length plays no
    // part.
    EXPECT_EQ(Math::AngleDir({0, 0, 1}, {0, 0, 2}, up), 0);
}

TEST(Math, RotateTurnsInThePlaneAndDropsY) {
    // A positive angle turns +x toward +z. ContAngle counts the other way, giving 90 from +z to
    // +x, so the two signs can't be mixed freely.
    const Vector3 r = Math::Rotate({1, 5, 0}, 90);
    EXPECT_NEAR(r.x, 0.0f, 1e-6f);
    EXPECT_EQ(r.y, 0.0f);
    EXPECT_NEAR(r.z, 1.0f, 1e-6f);
}

TEST(Math, InSightAndInDistance) {
    // Looking along +x with a 90 degree cone: a target ahead is seen, one behind is not.
    EXPECT_TRUE(Math::InSight({0, 0, 0}, {1, 0, 0}, {5, 0, 1}, 90));
    // The target in the check above is about 11 degrees off the axis, well within 45 on either
    // side; this one is 180 degrees off.
    EXPECT_FALSE(Math::InSight({0, 0, 0}, {1, 0, 0}, {-5, 0, 0}, 90));
    EXPECT_TRUE(Math::InDistance({0, 0, 0}, {0, 3, 0}, 3.5f));
    // The limit itself is excluded: a distance of exactly 3 is not within 3.
    EXPECT_FALSE(Math::InDistance({0, 0, 0}, {0, 3, 0}, 3.0f));
}

TEST(Math, ManhattanDistance) {
    EXPECT_FLOAT_EQ(Math::ManhattanDistance(GameCore::PointF(1, 2), GameCore::PointF(-1, 5)), 5);
    // |-3 - 4| + |0 - (-2)| = 7 + 2 = 9.
    EXPECT_FLOAT_EQ(Math::ManhattanDistance(GameCore::PointI(-3, 0), GameCore::PointI(4, -2)), 9);
}

TEST(Math, InterpolateRunsThroughThePoints) {
    const std::vector<Vector3> points{{0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {3, 1, 1}};
    EXPECT_EQ(Math::Interpolate(points, 0), points.front());
    EXPECT_EQ(Math::Interpolate(points, 1), points.back());
    // Four points make three equal steps of t, so 1/3 lands on the second point, up to rounding.
    EXPECT_TRUE(Math::VectorApproximately(Math::Interpolate(points, 1.0f / 3.0f), points[1]));
    EXPECT_EQ(Math::Interpolate(points, 7), points.back());  // t is clamped
    // A single point has no segment to interpolate, so it is returned for whatever t; an empty
    // list has nothing to return and throws.
    EXPECT_EQ(Math::Interpolate(std::vector<Vector3>{{4, 4, 4}}, 0.5f), (Vector3{4, 4, 4}));
    EXPECT_THROW(Math::Interpolate(std::vector<Vector3>{}, 0.5f), std::invalid_argument);
}

TEST(Math, PathLength) {
    const std::vector<Vector3> points{{0, 0, 0}, {3, 4, 0}, {3, 4, 2}};
    // The legs are 5 (a 3-4-5 triangle) and 2.
    EXPECT_FLOAT_EQ(Math::ArrayDistance(points), 7.0f);
    EXPECT_FLOAT_EQ(Math::ListDistance(points), 7.0f);
    EXPECT_FLOAT_EQ(Math::ListDistance({{1, 1, 1}}), 0.0f);
}

TEST(Math, VectorApproximately) {
    // The difference is about one float step at 1, whereas 0.001 is already too much.
    EXPECT_TRUE(Math::VectorApproximately({1, 2, 3}, {1.0000001f, 2, 3}));
    EXPECT_FALSE(Math::VectorApproximately({1, 2, 3}, {1.001f, 2, 3}));
}

}  // namespace
