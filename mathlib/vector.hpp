#pragma once

#include <string>

#include "platform/core/vector2.hpp"
#include "platform/core/vector3.hpp"

namespace GameCore {

// The math library works on the engine's single-precision vectors.
using Vector2 = Engine::Vector2;
using Vector3 = Engine::Vector3;

// The engine's text form of a vector, "(x, y)" or "(x, y, z)".
std::string VectorText(Vector2 v);
std::string VectorText(Vector3 v);

// Unsigned angle between two directions in degrees; 0 when either is zero.
float Angle(Vector2 from, Vector2 to);

}  // namespace GameCore
