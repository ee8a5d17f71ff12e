/*
 * Edge, corner and overlap tests for rectangles whose position and extent live in shared objects.
 * Edges are worked out from those objects on each call, so a change made through another holder
 * shows at once. Two file-local templates serve both number types: one asks whether a corner of
 * the other rectangle lies inside, the other whether the extents overlap on both axes. The
 * constructors reject null parts, which the accessors dereference without checking; since both
 * pointers are public, code that replaces them must keep them non-null.
 */
#include "mathlib/rectangle.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "mathlib/saturate.hpp"

namespace GameCore {

namespace {

template <typename Point, typename Size>
void RequireParts(const std::shared_ptr<Point>& location, const std::shared_ptr<Size>& size) {
    if (!location || !size) {
        throw std::invalid_argument(
            "a rectangle needs both a location and a size object; pass new ones for an empty "
            "rectangle");
    }
}

// Argument order matters: only corners of rect are tested against self. With self spanning 0 to 10
// on both axes, a bar from x -5 to 15 and y 4 to 6 crosses it but has no corner inside, so this is
// false where Overlaps is true.
template <typename Rectangle, typename Point>
bool AnyCornerInside(const Rectangle& self, const Rectangle& rect) {
    return self.Contains(Point(rect.Left(), rect.Top())) ||
           self.Contains(Point(rect.Right(), rect.Top())) ||
           self.Contains(Point(rect.Left(), rect.Bottom())) ||
           self.Contains(Point(rect.Right(), rect.Bottom()));
}

// Two extents meet when each starts no later than the other ends, and both axes must meet. Because
// the comparisons include equality, a shared edge or corner counts. The result is the same with
// the arguments swapped.
template <typename Rectangle>
bool Overlaps(const Rectangle& self, const Rectangle& rect) {
    return rect.Left() <= self.Right() && rect.Right() >= self.Left() &&
           rect.Top() <= self.Bottom() && rect.Bottom() >= self.Top();
}

}  // namespace

RectangleI::RectangleI() : Location(std::make_shared<PointI>()), Size(std::make_shared<SizeI>()) {}

RectangleI::RectangleI(std::shared_ptr<PointI> location, std::shared_ptr<SizeI> size)
    : Location(std::move(location)), Size(std::move(size)) {
    // Checks the members, since the parameters were emptied by the moves above.
    RequireParts(Location, Size);
}

std::int32_t RectangleI::Right() const {
    // Summed in 64 bits and clamped, so X 2147483000 with Width 1000 ends at 2147483647 instead of
    // wrapping to a negative edge.
    return ClampToInt32(std::int64_t{X()} + Width());
}

std::int32_t RectangleI::Bottom() const {
    return ClampToInt32(std::int64_t{Y()} + Height());
}

std::shared_ptr<PointI> RectangleI::LeftTop() const {
    return std::make_shared<PointI>(Left(), Top());
}

std::shared_ptr<PointI> RectangleI::RightTop() const {
    return std::make_shared<PointI>(Right(), Top());
}

std::shared_ptr<PointI> RectangleI::LeftBottom() const {
    return std::make_shared<PointI>(Left(), Bottom());
}

std::shared_ptr<PointI> RectangleI::RightBottom() const {
    return std::make_shared<PointI>(Right(), Bottom());
}

bool RectangleI::Contains(const PointI& point) const {
    return Left() <= point.X && point.X <= Right() && Top() <= point.Y && point.Y <= Bottom();
}

bool RectangleI::Contains(const RectangleI& rect) const {
    // Unlike the RectangleF overload, a true result does not mean that rect lies within this
    // rectangle.
    return Overlaps(*this, rect);
}

bool RectangleI::IntersectsWith(const RectangleI& rect) const {
    return AnyCornerInside<RectangleI, PointI>(*this, rect);
}

bool RectangleI::IntersectsWith2(const RectangleI& rect) const {
    return Overlaps(*this, rect);
}

RectangleF::RectangleF() : Location(std::make_shared<PointF>()), Size(std::make_shared<SizeF>()) {}

RectangleF::RectangleF(std::shared_ptr<PointF> location, std::shared_ptr<SizeF> size)
    : Location(std::move(location)), Size(std::move(size)) {
    RequireParts(Location, Size);
}

std::shared_ptr<PointF> RectangleF::RightTop() const {
    return std::make_shared<PointF>(Right(), Top());
}

std::shared_ptr<PointF> RectangleF::LeftBottom() const {
    return std::make_shared<PointF>(Left(), Bottom());
}

std::shared_ptr<PointF> RectangleF::RightBottom() const {
    return std::make_shared<PointF>(Right(), Bottom());
}

std::shared_ptr<PointF> RectangleF::Center() const {
    return std::make_shared<PointF>(X() + Width() * 0.5f, Y() + Height() * 0.5f);
}

bool RectangleF::Contains(const PointF& point) const {
    return Left() <= point.X && point.X <= Right() && Top() <= point.Y && point.Y <= Bottom();
}

bool RectangleF::Contains(const RectangleF& rect) const {
    // Comparisons include equality, so a rectangle contains itself.
    return rect.Left() >= Left() && rect.Right() <= Right() && rect.Top() >= Top() &&
           rect.Bottom() <= Bottom();
}

bool RectangleF::IntersectsWith(const RectangleF& rect) const {
    return AnyCornerInside<RectangleF, PointF>(*this, rect);
}

bool RectangleF::IntersectsWith2(const RectangleF& rect) const {
    return Overlaps(*this, rect);
}

// Writes into the existing Location and Size objects, so other holders of them, including a
// pointer from LeftTop, see the new bounds. An empty rectangle is not skipped: its position still
// stretches the box.
void RectangleF::Merge(const RectangleF& rect) {
    // Read everything first: rect may share objects with this rectangle.
    const float left = std::min(Left(), rect.Left());
    const float top = std::min(Top(), rect.Top());
    const float right = std::max(Right(), rect.Right());
    const float bottom = std::max(Bottom(), rect.Bottom());
    Location->X = left;
    Location->Y = top;
    // Extents come from the merged edges, not from adding widths: 0 to 10 merged with 20 to 30
    // gives a width of 30, gap included.
    Size->Width = right - left;
    Size->Height = bottom - top;
}

}  // namespace GameCore
