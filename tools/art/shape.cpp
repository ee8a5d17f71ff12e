/*
 * Builds shapes as signed-distance functions paired with bounding boxes. The basic shapes compute
 * a distance directly, while the combining functions move their operands' distance functions into
 * a new closure and work out new bounds, so a drawing becomes a tree of closures evaluated point
 * by point. Closures capture by value and therefore do not depend on the arguments that made them.
 * Whoever changes a distance must keep its bounds wide enough to hold every negative point.
 */
#include "tools/art/shape.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace Art {
namespace {

float Length(float x, float y) {
    return std::sqrt(x * x + y * y);
}

// Needs at least one point, as the first one seeds the box.
Box BoundsOf(const std::vector<Point>& points) {
    Box box{points[0].x, points[0].y, points[0].x, points[0].y};
    for (const Point& p : points) {
        box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x),
               std::max(box.bottom, p.y)};
    }
    return box;
}

// Distance from p to the segment a-b.
float SegmentDistance(Point p, Point a, Point b) {
    const float ex = b.x - a.x, ey = b.y - a.y;
    const float wx = p.x - a.x, wy = p.y - a.y;
    const float len2 = ex * ex + ey * ey;
    // t is the position of the nearest point along the segment, clamped so that it stays between
    // the ends. For a = (0, 0), b = (10, 0) and p = (13, 4), t is 1.3 clamped to 1, and the
    // distance is Length(3, 4) = 5. A segment of zero length uses t = 0, which avoids dividing by
    // zero and measures the distance to a.
    const float t = len2 > 0 ? std::clamp((wx * ex + wy * ey) / len2, 0.0f, 1.0f) : 0.0f;
    return Length(wx - ex * t, wy - ey * t);
}

}  // namespace

Box BoxAt(Point center, float width, float height) {
    return {center.x - width / 2, center.y - height / 2, center.x + width / 2,
            center.y + height / 2};
}

Box Join(const Box& a, const Box& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

Shape Circle(Point center, float radius) {
    return {[=](Point p) { return Length(p.x - center.x, p.y - center.y) - radius; },
            BoxAt(center, 2 * radius, 2 * radius)};
}

Shape Ring(Point center, float radius, float thickness) {
    // The band lies half inside and half outside the circle: radius 12 and thickness 5 cover
    // distances 9.5 to 14.5 from the centre.
    return Outline(Circle(center, radius), thickness);
}

Shape RoundedRect(const Box& box, float radius) {
    return RoundedRect(box, radius, radius, radius, radius);
}

Shape RoundedRect(const Box& box, float topLeft, float topRight, float bottomRight,
                  float bottomLeft) {
    const Point c = box.Center();
    const float hw = box.Width() / 2, hh = box.Height() / 2;
    const float limit = std::min(hw, hh);
    // A radius beyond half the shorter side is cut to that half, giving a pill. The box must not
    // have a negative side, because std::clamp needs its low limit to be no greater than the high
    // one.
    auto clampRadius = [limit](float r) { return std::clamp(r, 0.0f, limit); };
    const float tl = clampRadius(topLeft), tr = clampRadius(topRight),
                br = clampRadius(bottomRight), bl = clampRadius(bottomLeft);
    return {[=](Point p) {
                const float px = p.x - c.x, py = p.y - c.y;
                // The quadrant of the point, seen from the centre, picks the corner radius.
                const float r = px < 0 ? (py < 0 ? tl : bl) : (py < 0 ? tr : br);
                // q measures from the centre of the corner's arc. In a 20 x 10 box with radius 2,
                // a point 11 right of and 7 below the centre has q = (3, 4), so its distance is 5
                // - 2 = 3. At the centre q = (-8, -3), which gives -3 - 2 = -5, the depth to the
                // nearest side.
                const float qx = std::abs(px) - hw + r, qy = std::abs(py) - hh + r;
                return std::min(std::max(qx, qy), 0.0f) +
                       Length(std::max(qx, 0.0f), std::max(qy, 0.0f)) - r;
            },
            box};
}

Shape Ellipse(Point center, float radiusX, float radiusY) {
    return {[=](Point p) {
                const float x = p.x - center.x, y = p.y - center.y;
                // k0 is 1 on the edge, and dividing by k1 turns the excess into an approximate
                // distance, exact along the axes. With radii 9 and 5, the point 12 to the right
                // has k0 = 4/3 and k1 = 12/81, giving 3. Both radii must be nonzero.
                const float k0 = Length(x / radiusX, y / radiusY);
                const float k1 = Length(x / (radiusX * radiusX), y / (radiusY * radiusY));
                // At the centre k0 and k1 are both zero, so the quotient below would be 0 / 0. The
                // depth there is the smaller radius.
                if (k1 <= 0) {
                    return -std::min(radiusX, radiusY);
                }
                return k0 * (k0 - 1.0f) / k1;
            },
            BoxAt(center, 2 * radiusX, 2 * radiusY)};
}

Shape Polygon(std::vector<Point> points) {
    // Taken before the points are moved into the closure. The list must not be empty.
    const Box bounds = BoundsOf(points);
    return {[points = std::move(points)](Point p) {
                float best = std::numeric_limits<float>::max();
                bool inside = false;
                // j trails i by one and starts at the last point, so the closing edge is included.
                for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                    const Point a = points[j], b = points[i];
                    best = std::min(best, SegmentDistance(p, a, b));
                    const float ex = b.x - a.x, ey = b.y - a.y;
                    // Counts the edges crossed by a ray going right from p; an odd count means
                    // inside. Comparing with > on both ends counts a corner shared by two edges
                    // consistently, and it rejects horizontal edges before the division.
                    if ((a.y > p.y) != (b.y > p.y) &&
                        p.x < a.x + (p.y - a.y) * ex / (ey == 0 ? 1e-9f : ey)) {
                        inside = !inside;
                    }
                }
                return inside ? -best : best;
            },
            bounds};
}

Shape Star(Point center, int points, float outerRadius, float innerRadius) {
    std::vector<Point> corners;
    for (int i = 0; i < 2 * points; ++i) {
        // Corners are half a point apart, 36 degrees for a five-pointed star, and alternate
        // between the outer and inner radius. Subtracting a quarter turn puts the first one at the
        // top, since y runs downwards.
        const float angle =
            static_cast<float>(i) * std::numbers::pi_v<float> / static_cast<float>(points) -
            std::numbers::pi_v<float> / 2;
        const float r = i % 2 == 0 ? outerRadius : innerRadius;
        corners.push_back({center.x + r * std::cos(angle), center.y + r * std::sin(angle)});
    }
    return Polygon(std::move(corners));
}

Shape Capsule(Point a, Point b, float width) {
    const float r = width / 2;
    const Box bounds = Join(BoxAt(a, width, width), BoxAt(b, width, width));
    return {[=](Point p) { return SegmentDistance(p, a, b) - r; }, bounds};
}

Shape Union(Shape a, Shape b) {
    const Box bounds = Join(a.bounds, b.bounds);
    return {[a = std::move(a.distance), b = std::move(b.distance)](Point p) {
                // The nearer edge wins. Inside an overlap the result can understate the true
                // depth, which matters when the union is then shrunk or outlined.
                return std::min(a(p), b(p));
            },
            bounds};
}

Shape Subtract(Shape from, Shape cut) {
    // Cutting never adds points, so the first shape's box still holds. Negating the cut makes its
    // inside count as outside: distances -5 and -2 give max(-5, 2) = 2.
    const Box bounds = from.bounds;
    return {[a = std::move(from.distance), b = std::move(cut.distance)](Point p) {
                return std::max(a(p), -b(p));
            },
            bounds};
}

Shape Intersect(Shape a, Shape b) {
    // Only the overlap of both boxes can be inside. Boxes that do not meet give left > right or
    // top > bottom, hence a negative width or height.
    const Box bounds{std::max(a.bounds.left, b.bounds.left), std::max(a.bounds.top, b.bounds.top),
                     std::min(a.bounds.right, b.bounds.right),
                     std::min(a.bounds.bottom, b.bounds.bottom)};
    return {[a = std::move(a.distance), b = std::move(b.distance)](Point p) {
                return std::max(a(p), b(p));
            },
            bounds};
}

Shape Offset(Shape shape, float amount) {
    // Shrinking keeps the old box, which is then larger than needed but still valid.
    const Box bounds = shape.bounds.Grown(std::max(amount, 0.0f));
    return {[d = std::move(shape.distance), amount](Point p) { return d(p) - amount; }, bounds};
}

Shape Outline(Shape shape, float width) {
    const Box bounds = shape.bounds.Grown(width / 2);
    // Taking the absolute value makes both sides of the edge count alike, so width 3 covers 1.5
    // units each way.
    return {[d = std::move(shape.distance), width](Point p) { return std::abs(d(p)) - width / 2; },
            bounds};
}

Shape Translate(Shape shape, Point by) {
    const Box bounds = shape.bounds.Moved(by);
    return {[d = std::move(shape.distance), by](Point p) {
                // The shape moves by moving the query point the opposite way.
                return d({p.x - by.x, p.y - by.y});
            },
            bounds};
}

Shape Rotate(Shape shape, Point pivot, float degrees) {
    const float angle = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(angle), s = std::sin(angle);
    // Sign 1 turns a point forwards and -1 turns it back. With y downwards, 90 degrees takes a
    // point right of the pivot to below it, which is clockwise on screen.
    auto turn = [=](Point p, float sign) {
        const float x = p.x - pivot.x, y = p.y - pivot.y;
        return Point{pivot.x + c * x - sign * s * y, pivot.y + sign * s * x + c * y};
    };
    const Box& b = shape.bounds;
    // The corners are turned forwards to enclose the turned box, while the distance turns each
    // query point back into the unturned shape. The new box can be looser than the shape itself.
    const Box bounds = BoundsOf({turn({b.left, b.top}, 1), turn({b.right, b.top}, 1),
                                 turn({b.right, b.bottom}, 1), turn({b.left, b.bottom}, 1)});
    return {[d = std::move(shape.distance), turn](Point p) { return d(turn(p, -1)); }, bounds};
}

}  // namespace Art
