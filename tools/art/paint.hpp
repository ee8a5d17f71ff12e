#pragma once

#include <functional>
#include <vector>

#include "tools/art/color.hpp"
#include "tools/art/shape.hpp"

namespace Art {

// The colour at each point of a filled shape.
using Paint = std::function<Rgba(Point)>;

struct ColorStop {
    float at;
    Rgba color;
};

Paint Solid(Rgba color);
// Colours along the line from `from` to `to`; stops at 0..1, in order.
Paint LinearGradient(Point from, Point to, std::vector<ColorStop> stops);
// A two-colour gradient from `from` to `to`.
Paint LinearGradient(Point from, Point to, Rgba first, Rgba last);
// Colours by distance from the centre, 0 at the centre and 1 at `radius`.
Paint RadialGradient(Point center, float radius, std::vector<ColorStop> stops);
// A top-to-bottom gradient over the box, as most of the art is lit from above.
Paint VerticalGradient(const Box& box, Rgba top, Rgba bottom);

}  // namespace Art
