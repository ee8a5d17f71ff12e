/*
 * Writes a Color or a Rect to a stream as readable text, with channels as the stored floats and
 * not as 0..255 bytes.
 */
#include "platform/render/color.hpp"

#include <ostream>

#include "platform/render/rect.hpp"

namespace Engine {

std::ostream& operator<<(std::ostream& out, const Color& c) {
    return out << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

std::ostream& operator<<(std::ostream& out, const Rect& r) {
    return out << "(x:" << r.x << ", y:" << r.y << ", width:" << r.width << ", height:" << r.height
               << ")";
}

}  // namespace Engine
