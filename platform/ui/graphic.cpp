#include "platform/ui/graphic.hpp"

#include "platform/core/scene.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/ui/ui_tree.hpp"

namespace Engine {

RectTransform& Graphic::Rect() {
    if (auto* rect = GetComponent<RectTransform>()) {
        return *rect;
    }
    return GetSceneObject().AddComponent<RectTransform>();
}

void Graphic::OnCreate() {
    Rect();
    UiGraphics::Of(GetScene()).Changed();
}

void Graphic::OnDestroy() {
    if (UiGraphics* graphics = UiGraphics::Existing(GetScene())) {
        graphics->Changed();
    }
}

void Graphic::OnParentChanged() {
    UiGraphics::Of(GetScene()).Changed();
}

}  // namespace Engine
