/*
 * Looks up the object's RectTransform on each call, and makes sure one exists once a graphic is
 * created.
 */
#include "platform/ui/graphic.hpp"

#include "platform/core/scene_object.hpp"

namespace Engine {

RectTransform& Graphic::Rect() {
    if (auto* rect = GetComponent<RectTransform>()) {
        return *rect;
    }
    return GetSceneObject().AddComponent<RectTransform>();
}

void Graphic::OnCreate() {
    UiTreeMember::OnCreate();
    Rect();
}

}  // namespace Engine
