/*
 * Builds paints as closures that turn a point into a position along the gradient and look that
 * position up among the colour stops.
 */
#include "tools/art/paint.hpp"

#include <algorithm>
#include <cmath>

namespace Art {
namespace {

// Needs at least one stop. Positions outside the stops take the nearest end colour, and two stops
// at the same position make a hard edge.
Rgba ColorAt(const std::vector<ColorStop>& stops, float t) {
    if (t <= stops.front().at) {
        return stops.front().color;
    }
    for (size_t i = 1; i < stops.size(); ++i) {
        if (t <= stops[i].at) {
            const float span = stops[i].at - stops[i - 1].at;
            return Mix(stops[i - 1].color, stops[i].color,
                       span > 0 ? (t - stops[i - 1].at) / span : 1.0f);
        }
    }
    return stops.back().color;
}

}  // namespace

Paint Solid(Rgba color) {
    return [color](Point) { return color; };
}

Paint LinearGradient(Point from, Point to, std::vector<ColorStop> stops) {
    const float dx = to.x - from.x, dy = to.y - from.y;
    // The floor avoids dividing by zero when both ends coincide; the position is then 0
    // everywhere.
    const float len2 = std::max(dx * dx + dy * dy, 1e-9f);
    return [=, stops = std::move(stops)](Point p) {
        return ColorAt(stops, ((p.x - from.x) * dx + (p.y - from.y) * dy) / len2);
    };
}

Paint LinearGradient(Point from, Point to, Rgba first, Rgba last) {
    return LinearGradient(from, to, {{0, first}, {1, last}});
}

Paint RadialGradient(Point center, float radius, std::vector<ColorStop> stops) {
    // The radius must be above zero, since the distance is divided by it.
    return [=, stops = std::move(stops)](Point p) {
        return ColorAt(stops, std::hypot(p.x - center.x, p.y - center.y) / radius);
    };
}

Paint VerticalGradient(const Box& box, Rgba top, Rgba bottom) {
    return LinearGradient({box.left, box.top}, {box.left, box.bottom}, top, bottom);
}

}  // namespace Art
