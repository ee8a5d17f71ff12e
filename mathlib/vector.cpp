/*
 * Turns vectors into text through their stream operators and measures the angle between two
 * directions.
 */
#include "mathlib/vector.hpp"

#include <cmath>
#include <sstream>

#include "platform/core/mathf.hpp"

namespace GameCore {

namespace {

template <typename V>
std::string Text(const V& v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

}  // namespace

std::string VectorText(Vector2 v) {
    return Text(v);
}

std::string VectorText(Vector3 v) {
    return Text(v);
}

float Angle(Vector2 from, Vector2 to) {
    const float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denominator < Engine::Mathf::Epsilon) {
        return 0.0f;
    }
    // Rounding can push the quotient just past 1 for parallel vectors, and acos would then return
    // NaN.
    return std::acos(Engine::Mathf::Clamp(Vector2::Dot(from, to) / denominator, -1.0f, 1.0f)) *
           Engine::Mathf::Rad2Deg;
}

}  // namespace GameCore
