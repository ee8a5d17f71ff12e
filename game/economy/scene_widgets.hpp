#pragma once

#include <string>
#include <utility>

#include "platform/core/scene_object.hpp"
#include "platform/ui/text.hpp"

namespace Tycoon {

// Shows or hides a wired object; an unset or destroyed one is skipped.
inline void Show(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
    if (auto* o = object.Get()) {
        o->SetActive(shown);
    }
}

// Shows or hides the object of a wired widget.
template <class T>
void ShowWidget(const Engine::Ref<T>& widget, bool shown) {
    if (auto* w = widget.Get()) {
        w->GetSceneObject().SetActive(shown);
    }
}

// Sets the text of a wired label.
inline void Write(const Engine::Ref<Engine::Text>& label, std::string text) {
    if (auto* l = label.Get()) {
        l->text = std::move(text);
    }
}

}  // namespace Tycoon
