#pragma once

#include <cstdint>
#include <memory>

#include "mathlib/point.hpp"
#include "mathlib/size.hpp"

namespace GameCore {

// Axis-aligned rectangle with y growing downward. It holds its location and size
// objects themselves: changing them changes the rectangle.
class RectangleI {
public:
    std::shared_ptr<PointI> Location;
    std::shared_ptr<SizeI> Size;

    RectangleI();
    // Throws std::invalid_argument when either object is missing.
    RectangleI(std::shared_ptr<PointI> location, std::shared_ptr<SizeI> size);

    std::int32_t X() const { return Location->X; }
    std::int32_t Y() const { return Location->Y; }
    std::int32_t Left() const { return X(); }
    std::int32_t Top() const { return Y(); }
    std::int32_t Width() const { return Size->Width; }
    std::int32_t Height() const { return Size->Height; }
    std::int32_t Right() const;
    std::int32_t Bottom() const;

    // New point objects.
    std::shared_ptr<PointI> LeftTop() const;
    std::shared_ptr<PointI> RightTop() const;
    std::shared_ptr<PointI> LeftBottom() const;
    std::shared_ptr<PointI> RightBottom() const;

    bool IsEmpty() const { return Size->IsEmpty(); }
    // Edges included.
    bool Contains(const PointI& point) const;
    // True when the rectangles overlap or touch, like IntersectsWith2.
    bool Contains(const RectangleI& rect) const;
    // True when one of rect's corners lies inside this rectangle.
    bool IntersectsWith(const RectangleI& rect) const;
    bool IntersectsWith2(const RectangleI& rect) const;
};

class RectangleF {
public:
    std::shared_ptr<PointF> Location;
    std::shared_ptr<SizeF> Size;

    RectangleF();
    // Throws std::invalid_argument when either object is missing.
    RectangleF(std::shared_ptr<PointF> location, std::shared_ptr<SizeF> size);

    float X() const { return Location->X; }
    float Y() const { return Location->Y; }
    float Left() const { return X(); }
    float Top() const { return Y(); }
    float Width() const { return Size->Width; }
    float Height() const { return Size->Height; }
    float Right() const { return X() + Width(); }
    float Bottom() const { return Y() + Height(); }

    // The rectangle's own location object: moving it moves the rectangle.
    std::shared_ptr<PointF> LeftTop() const { return Location; }
    // New point objects.
    std::shared_ptr<PointF> RightTop() const;
    std::shared_ptr<PointF> LeftBottom() const;
    std::shared_ptr<PointF> RightBottom() const;
    std::shared_ptr<PointF> Center() const;

    bool IsEmpty() const { return Size->IsEmpty(); }
    // Edges included.
    bool Contains(const PointF& point) const;
    // Full containment of rect.
    bool Contains(const RectangleF& rect) const;
    // True when one of rect's corners lies inside this rectangle; misses a rect that
    // covers this one without a corner inside it.
    bool IntersectsWith(const RectangleF& rect) const;
    bool IntersectsWith2(const RectangleF& rect) const;
    // Grows this rectangle, in place, to the bounding box of both.
    void Merge(const RectangleF& rect);
};

}  // namespace GameCore
