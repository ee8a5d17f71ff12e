/*
 * Writes vectors as text such as (1, 2) or (1, 2, 3), using whatever number format the stream has
 * set.
 */
#include <ostream>

#include "platform/core/vector2.hpp"
#include "platform/core/vector3.hpp"

namespace Engine {

std::ostream& operator<<(std::ostream& out, const Vector2& v) {
    return out << '(' << v.x << ", " << v.y << ')';
}

std::ostream& operator<<(std::ostream& out, const Vector3& v) {
    return out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

}  // namespace Engine
