/*
 * Derives the canvas scale and size from the screen on every call and caches nothing, so there is
 * no update step to keep in order.
 */
#include "platform/ui/canvas.hpp"

#include <cmath>

#include "platform/render/screen.hpp"

namespace Engine {

float Canvas::ScaleFactor() const {
    const Screen& screen = Screen::Of(GetScene());
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) {
        return 1.0f;
    }
    const float w = std::log2(static_cast<float>(screen.Width()) / referenceResolution.x);
    const float h = std::log2(static_cast<float>(screen.Height()) / referenceResolution.y);
    // Mixing logarithms balances opposite changes: at 0.5, a screen twice as wide and half as high
    // as the reference has w = 1 and h = -1, so the scale is 1.
    return std::exp2(w + (h - w) * Mathf::Clamp01(matchWidthOrHeight));
}

Vector2 Canvas::Size() const {
    const Screen& screen = Screen::Of(GetScene());
    const float s = ScaleFactor();
    return {static_cast<float>(screen.Width()) / s, static_cast<float>(screen.Height()) / s};
}

}  // namespace Engine
