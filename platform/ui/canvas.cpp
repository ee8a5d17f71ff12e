#include "platform/ui/canvas.hpp"

#include <cmath>

#include "platform/core/scene.hpp"
#include "platform/render/screen.hpp"
#include "platform/ui/ui_tree.hpp"

namespace Engine {

float Canvas::ScaleFactor() const {
    const Screen& screen = Screen::Of(GetScene());
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) {
        return 1.0f;
    }
    const float w = std::log2(static_cast<float>(screen.Width()) / referenceResolution.x);
    const float h = std::log2(static_cast<float>(screen.Height()) / referenceResolution.y);
    return std::exp2(w + (h - w) * Mathf::Clamp01(matchWidthOrHeight));
}

Vector2 Canvas::Size() const {
    const Screen& screen = Screen::Of(GetScene());
    const float s = ScaleFactor();
    return {static_cast<float>(screen.Width()) / s, static_cast<float>(screen.Height()) / s};
}

void Canvas::OnCreate() {
    UiGraphics::Of(GetScene()).Changed();
}

void Canvas::OnDestroy() {
    if (UiGraphics* graphics = UiGraphics::Existing(GetScene())) {
        graphics->Changed();
    }
}

void Canvas::OnParentChanged() {
    UiGraphics::Of(GetScene()).Changed();
}

}  // namespace Engine
