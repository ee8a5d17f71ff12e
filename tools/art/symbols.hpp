#pragma once

#include "tools/art/shape.hpp"

// Pictogram shapes shared by the icons and the buildings, each fitted into a square of
// side `size` centred on `center`.
namespace Art::Symbols {

Shape Bolt(Point center, float size);
Shape Drop(Point center, float size);
Shape Wrench(Point center, float size);
Shape Gear(Point center, float size, int teeth = 8);
Shape Cross(Point center, float size, float thickness);
// A key lying horizontally, its bow on the left.
Shape Key(Point center, float size);
// A car seen from the side.
Shape CarBody(Point center, float size);
Shape CarWindows(Point center, float size);

}  // namespace Art::Symbols
