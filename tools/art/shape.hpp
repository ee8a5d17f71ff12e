#pragma once

#include <functional>
#include <vector>

namespace Art {

struct Point {
    float x = 0, y = 0;
};

// An axis-aligned box, y downwards as in images.
struct Box {
    float left = 0, top = 0, right = 0, bottom = 0;

    float Width() const { return right - left; }
    float Height() const { return bottom - top; }
    Point Center() const { return {(left + right) / 2, (top + bottom) / 2}; }
    Box Grown(float by) const { return {left - by, top - by, right + by, bottom + by}; }
    Box Moved(Point by) const { return {left + by.x, top + by.y, right + by.x, bottom + by.y}; }
};

Box BoxAt(Point center, float width, float height);
Box Join(const Box& a, const Box& b);

// A shape as a signed distance: negative inside, positive outside, zero on the edge,
// in the drawing's units. The bounds hold every point with a negative distance.
struct Shape {
    std::function<float(Point)> distance;
    Box bounds;
};

Shape Circle(Point center, float radius);
// A ring of the given thickness centred on the circle of that radius.
Shape Ring(Point center, float radius, float thickness);
Shape RoundedRect(const Box& box, float radius);
// A rectangle with its own radius per corner: top-left, top-right, bottom-right, bottom-left.
Shape RoundedRect(const Box& box, float topLeft, float topRight, float bottomRight,
                  float bottomLeft);
Shape Ellipse(Point center, float radiusX, float radiusY);
// A closed polygon, any winding, self-intersections counted even-odd.
Shape Polygon(std::vector<Point> points);
// A star with its first point straight up.
Shape Star(Point center, int points, float outerRadius, float innerRadius);
// A line segment with round ends.
Shape Capsule(Point a, Point b, float width);

Shape Union(Shape a, Shape b);
Shape Subtract(Shape from, Shape cut);
Shape Intersect(Shape a, Shape b);
// Grows (positive) or shrinks (negative) the shape by `amount`, rounding its corners.
Shape Offset(Shape shape, float amount);
// The band of the given width centred on the shape's edge.
Shape Outline(Shape shape, float width);
Shape Translate(Shape shape, Point by);
// Turns the shape by `degrees` clockwise about `pivot`.
Shape Rotate(Shape shape, Point pivot, float degrees);

}  // namespace Art
