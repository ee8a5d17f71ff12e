/*
 * Pins down the point, size and rectangle types in their integer and float forms. The two helpers
 * build a rectangle from plain numbers with fresh shared objects, while the tests about sharing
 * create the objects themselves and keep a handle, so a change made through one side can be seen
 * from the other. The expected values also record where the integer and float versions differ.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "mathlib/point.hpp"
#include "mathlib/rectangle.hpp"
#include "mathlib/size.hpp"

namespace {

using GameCore::PointF;
using GameCore::PointI;
using GameCore::RectangleF;
using GameCore::RectangleI;
using GameCore::SizeF;
using GameCore::SizeI;

RectangleI RectI(int x, int y, int w, int h) {
    return RectangleI(std::make_shared<PointI>(x, y), std::make_shared<SizeI>(w, h));
}

RectangleF RectF(float x, float y, float w, float h) {
    return RectangleF(std::make_shared<PointF>(x, y), std::make_shared<SizeF>(w, h));
}

// Hello: a rectangle holds its location and size objects; y grows downward.
TEST(Geometry, HelloRectangleHoldsItsObjects) {
    auto location = std::make_shared<PointF>(1, 2);
    auto size = std::make_shared<SizeF>(3, 4);
    RectangleF rect(location, size);
    EXPECT_EQ(rect.Right(), 4);
    EXPECT_EQ(rect.Bottom(), 6);
    location->X = 10;
    EXPECT_EQ(rect.Left(), 10);
    // With X now 10, the centre is 10 + 3/2 = 11.5 across and 2 + 4/2 = 4 down.
    EXPECT_EQ(rect.Center()->ToString(), "(11.5, 4)");
}

TEST(Geometry, PointsAndSizes) {
    const PointI p(3, -4);
    EXPECT_EQ(p.ToString(), "(3, -4)");
    EXPECT_EQ(p.sqrMagnitude(), 25);
    EXPECT_FLOAT_EQ(p.magnitude(), 5);
    EXPECT_EQ((p + PointI(1, 1)).ToString(), "(4, -3)");
    EXPECT_EQ((p - PointI(1, 1)).ToString(), "(2, -5)");
    EXPECT_TRUE(p.Equals(std::make_shared<PointI>(3, -4)));
    EXPECT_FALSE(p.Equals(nullptr));
    EXPECT_EQ(p.GetHashCode(), 3 ^ -4);
    // The true sum is 5,000,000,000, beyond the 32-bit range, so the result stops at the maximum
    // instead of wrapping.
    EXPECT_EQ(PointI(50000, 50000).sqrMagnitude(), std::numeric_limits<std::int32_t>::max());
    // Each coordinate is cut toward zero before the XOR: 2.9 becomes 2 and -1.7 becomes -1, not
    // -2.
    EXPECT_EQ(PointF(2.9f, -1.7f).GetHashCode(), 2 ^ -1);
    EXPECT_EQ(PointF(1e20f, 0).GetHashCode(), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(PointF(0.5f, 2).ToString(), "(0.5, 2)");
    EXPECT_TRUE(SizeI(0, 5).IsEmpty());
    EXPECT_FALSE(SizeF(1, 5).IsEmpty());
    const SizeF copy(SizeF(2, 3));
    EXPECT_EQ(copy.Height, 3);
}

TEST(Geometry, ContainsPointIncludesEdges) {
    const RectangleI ri = RectI(0, 0, 10, 5);
    EXPECT_TRUE(ri.Contains(PointI(10, 5)));
    EXPECT_TRUE(ri.Contains(PointI(0, 0)));
    EXPECT_FALSE(ri.Contains(PointI(11, 5)));
    const RectangleF rf = RectF(0, 0, 10, 5);
    EXPECT_TRUE(rf.Contains(PointF(10, 5)));
    EXPECT_FALSE(rf.Contains(PointF(10, 5.01f)));
}

TEST(Geometry, IntegerRectanglesThatTouchAtAnEdge) {
    const RectangleI a = RectI(0, 0, 10, 10);
    const RectangleI b = RectI(10, 3, 5, 5);
    // b begins at x = 10, exactly on a's right edge, and that shared line is enough for both
    // checks; a start at 11 shares nothing.
    EXPECT_TRUE(a.Contains(b));
    EXPECT_TRUE(a.IntersectsWith2(b));
    EXPECT_FALSE(a.Contains(RectI(11, 3, 5, 5)));
}

TEST(Geometry, CornerTestMissesAnEnclosingRectangle) {
    const RectangleF big = RectF(0, 0, 100, 100);
    const RectangleF small = RectF(40, 40, 10, 10);
    // None of big's corners, such as (0, 0) or (100, 100), lies within 40 to 50, so the corner
    // test finds nothing. Seen from big, small's corners are inside, so the answer depends on
    // which rectangle asks.
    EXPECT_FALSE(small.IntersectsWith(big));
    EXPECT_TRUE(small.IntersectsWith2(big));
    EXPECT_TRUE(big.IntersectsWith(small));
    EXPECT_TRUE(big.Contains(small));
    EXPECT_FALSE(small.Contains(big));
    EXPECT_FALSE(RectI(40, 40, 10, 10).IntersectsWith(RectI(0, 0, 100, 100)));
}

TEST(Geometry, LeftTopIsTheOwnLocationOnlyForFloatRectangles) {
    RectangleF rf = RectF(1, 1, 2, 2);
    // The float version hands out its own location object, so this write moves the rectangle; the
    // integer version hands out a separate point.
    rf.LeftTop()->X = 5;
    EXPECT_EQ(rf.X(), 5);
    RectangleI ri = RectI(1, 1, 2, 2);
    ri.LeftTop()->X = 5;
    EXPECT_EQ(ri.X(), 1);
    rf.RightBottom()->X = 99;
    // Right is computed as 5 + 2, so the 99 written to the returned corner point is lost.
    EXPECT_EQ(rf.Right(), 7);
}

TEST(Geometry, MergeGrowsInPlace) {
    auto location = std::make_shared<PointF>(0, 0);
    auto size = std::make_shared<SizeF>(2, 2);
    RectangleF rect(location, size);
    // The union spans x from -1 to 4 and y from 0 to 6, hence width 5 and height 6, written into
    // the caller's own objects.
    rect.Merge(RectF(-1, 1, 5, 5));
    EXPECT_EQ(location->X, -1);
    EXPECT_EQ(location->Y, 0);
    EXPECT_EQ(size->Width, 5);
    EXPECT_EQ(size->Height, 6);
    // Argument and target share the same objects here, so an edge read after it was overwritten
    // would change the size.
    rect.Merge(rect);
    EXPECT_EQ(size->Width, 5);
}

TEST(Geometry, EmptyAndIncompleteRectangles) {
    EXPECT_TRUE(RectangleI().IsEmpty());
    EXPECT_TRUE(RectangleF().IsEmpty());
    EXPECT_EQ(RectangleI().Location->X, 0);
    EXPECT_THROW(RectangleF(nullptr, std::make_shared<SizeF>()), std::invalid_argument);
    EXPECT_THROW(RectangleI(std::make_shared<PointI>(), nullptr), std::invalid_argument);
}

}  // namespace
