/*
 * Checks the point sequences of SplineInterpolate: eased lines, Bezier curves and Catmull-Rom
 * curves, over fixed vectors and over live transforms. The paths are generators, so a point is
 * computed when Next or a loop asks for it, and changes made to the scene between two requests
 * affect the later points. Most tests drain a path with Collect and compare it with ExpectNear;
 * those that move or destroy nodes step it by hand.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/core/scene.hpp"
#include "util/spline_interpolate.hpp"

namespace {

using Engine::Vector3;
using Utilities::Generator;
using Utilities::SplineInterpolate;
using EaseType = SplineInterpolate::EaseType;

const SplineInterpolate::Function kLinear = SplineInterpolate::Ease(EaseType::Linear);

// Takes the generator by value and drains it. The limit keeps a looping path, which has no end of
// its own, from running forever.
std::vector<Vector3> Collect(Generator<Vector3> sequence, std::size_t limit = 1000) {
    std::vector<Vector3> values;
    for (const Vector3& value : sequence) {
        values.push_back(value);
        if (values.size() == limit) {
            break;
        }
    }
    return values;
}

void ExpectNear(const std::vector<Vector3>& actual, const std::vector<Vector3>& expected) {
    // The sizes must match before the loop indexes both vectors. A failed ASSERT leaves only this
    // helper, so the calling test carries on with its next check.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_TRUE(Vector3::Approximately(actual[i], expected[i], 1e-5f))
            << "point " << i << ": " << actual[i] << " instead of " << expected[i];
    }
}

// Hello: an eased path from start to end in evenly spaced steps.
TEST(SplinePaths, HelloEaseInSlices) {
    // Two slices are the points between the ends, so the path has 2 + 2 = 4 points and three equal
    // steps.
    ExpectNear(Collect(SplineInterpolate::NewEase(kLinear, {0, 0, 0}, {3, 6, 9}, 2)),
               {{0, 0, 0}, {1, 2, 3}, {2, 4, 6}, {3, 6, 9}});
    // The ease shapes every step: in-quad covers 1/9 of the way at the first third.
    ExpectNear(Collect(SplineInterpolate::NewEase(SplineInterpolate::Ease(EaseType::EaseInQuad),
                                                  {0, 0, 0}, {9, 0, 0}, 2)),
               {{0, 0, 0}, {1, 0, 0}, {4, 0, 0}, {9, 0, 0}});
}

TEST(SplinePaths, EaseOverTheFramesOfAScene) {
    Engine::Scene scene;
    // This form takes a duration in seconds and a source of frame times instead of a slice count.
    auto path = SplineInterpolate::NewEase(kLinear, {0, 0, 0}, {10, 0, 0}, 0.5f,
                                           SplineInterpolate::FrameTimeOf(scene.Time()));
    std::vector<float> xs;
    for (const Vector3& p : path) {
        xs.push_back(p.x);
        // The frame runs before the loop asks for the next point, so that point sees 0.25 s more.
        // Elapsed 0, 0.25 and 0.5 of 0.5 s give x = 0, 5 and 10.
        scene.RunFrame(0.25f);
    }
    ASSERT_EQ(xs.size(), 3u);
    EXPECT_FLOAT_EQ(xs[0], 0);
    EXPECT_FLOAT_EQ(xs[1], 5);
    EXPECT_FLOAT_EQ(xs[2], 10);
}

TEST(SplinePaths, BezierEasesBetweenNeighbours) {
    std::vector<Vector3> points{{0, 0, 0}, {2, 4, 0}, {4, 0, 0}};
    // Halfway, the neighbours first collapse to (1, 2, 0) and (3, 2, 0), and those to (2, 2, 0).
    // The working values are stored in the vector passed in, so a caller that needs its points
    // again must pass a copy.
    const Vector3 middle = SplineInterpolate::Bezier(kLinear, points, 1, 2);
    EXPECT_TRUE(Vector3::Approximately(middle, {2, 2, 0}));
    EXPECT_EQ(points[0], middle) << "the points are overwritten";
    std::vector<Vector3> none;
    EXPECT_THROW(SplineInterpolate::Bezier(kLinear, none, 0, 1), std::invalid_argument);
}

TEST(SplinePaths, BezierOverNodes) {
    ExpectNear(Collect(SplineInterpolate::NewBezier(
                   kLinear, std::vector<Vector3>{{0, 0, 0}, {2, 4, 0}, {4, 0, 0}}, 1)),
               {{0, 0, 0}, {2, 2, 0}, {4, 0, 0}});
    // A single node has no stretch to travel, so the path yields nothing, not even the node.
    EXPECT_TRUE(
        Collect(SplineInterpolate::NewBezier(kLinear, std::vector<Vector3>{{1, 1, 1}}, 3)).empty());
}

TEST(SplinePaths, BezierFollowsMovingTransforms) {
    Engine::Scene scene;
    auto& a = scene.CreateObject("a");
    auto& b = scene.CreateObject("b");
    b.GetTransform().SetPosition({10, 0, 0});
    auto path = SplineInterpolate::NewBezier(
        kLinear, {SplineInterpolate::TransformNode(a.GetTransform()), b.GetTransform()}, 1);
    ASSERT_TRUE(path.Next());
    EXPECT_EQ(path.Current(), (Vector3{0, 0, 0}));
    // Moved after the first point was taken. The midpoint is 10 because the node's position is
    // read again for each step; a position remembered from the start would give 5.
    b.GetTransform().SetPosition({20, 0, 0});
    ASSERT_TRUE(path.Next());
    EXPECT_FLOAT_EQ(path.Current().x, 10);
}

TEST(SplinePaths, ADestroyedNodeIsAClearError) {
    Engine::Scene scene;
    auto& a = scene.CreateObject("a");
    auto& b = scene.CreateObject("b");
    auto path = SplineInterpolate::NewCatmullRom(
        {SplineInterpolate::TransformNode(a.GetTransform()), b.GetTransform()}, 1, false);
    // The first point succeeds while both nodes exist, so the later exception can only come from
    // the destroyed one.
    ASSERT_TRUE(path.Next());
    b.Destroy();
    scene.RunFrame();
    EXPECT_THROW(path.Next(), std::logic_error);
}

TEST(SplinePaths, CatmullRomRunsFromStartToEnd) {
    const Vector3 p0{-1, 0, 0}, p1{0, 0, 0}, p2{1, 1, 0}, p3{2, 1, 0};
    // The curve runs between the two inner points; p0 and p3 only shape its tangents. Elapsed 0
    // must hit p1 exactly, while the far end is compared with a tolerance for rounding.
    EXPECT_EQ(SplineInterpolate::CatmullRom(p0, p1, p2, p3, 0, 4), p1);
    EXPECT_TRUE(Vector3::Approximately(SplineInterpolate::CatmullRom(p0, p1, p2, p3, 4, 4), p2));
}

TEST(SplinePaths, OpenCatmullRomThroughThreeNodes) {
    const std::vector<Vector3> n{{0, 0, 0}, {1, 2, 0}, {3, 2, 0}};
    // An open path has no neighbour beyond its ends, so the first and last nodes stand in for the
    // missing ones: n[0] is passed twice for the first segment and n[2] twice for the second.
    ExpectNear(Collect(SplineInterpolate::NewCatmullRom(n, 1, false)),
               {n[0], SplineInterpolate::CatmullRom(n[0], n[0], n[1], n[2], 1, 2), n[1],
                SplineInterpolate::CatmullRom(n[0], n[1], n[2], n[2], 1, 2), n[2]});
    // The first node counts once, then each of the two segments adds three slices and its end
    // node: 1 + 2 * 4 = 9 points.
    EXPECT_EQ(Collect(SplineInterpolate::NewCatmullRom(n, 3, false)).size(), 1u + 2u * 4u);
}

TEST(SplinePaths, LoopingCatmullRomWrapsAround) {
    const std::vector<Vector3> n{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
    // Zero slices leave just the nodes. Seven points cover two full rounds and the start of a
    // third, which shows that the closing node is not yielded twice.
    ExpectNear(Collect(SplineInterpolate::NewCatmullRom(n, 0, true), 7),
               {n[0], n[1], n[2], n[0], n[1], n[2], n[0]});
}

TEST(SplinePaths, BadArgumentsAreClearErrors) {
    const std::vector<Vector3> n{{0, 0, 0}, {1, 0, 0}};
    EXPECT_THROW(SplineInterpolate::NewCatmullRom(n, -1, true).Next(), std::invalid_argument);
    // No Next here, so this error must come from the call itself. The two checks around it also
    // ask for a point, and pass whether the call or the first step throws.
    EXPECT_THROW(SplineInterpolate::NewEase(kLinear, {}, {}, -2), std::invalid_argument);
    EXPECT_THROW(SplineInterpolate::NewEase(nullptr, {}, {1, 1, 1}, 2).Next(),
                 std::invalid_argument);
    // Looping over no nodes must end at once instead of spinning without a point to yield.
    EXPECT_TRUE(Collect(SplineInterpolate::NewCatmullRom(std::vector<Vector3>{}, 2, true)).empty());
}

}  // namespace
