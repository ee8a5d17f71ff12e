#pragma once

#include <functional>
#include <string>
#include <utility>

#include "platform/core/component.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/toggle.hpp"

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

// Runs `action` on every click of a wired button, for as long as `owner` lives.
inline void OnClick(const Engine::Ref<Engine::Button>& button, Engine::Component& owner,
                    std::function<void()> action) {
    if (auto* b = button.Get()) {
        b->OnClickAsStream().Subscribe(std::move(action)).TieTo(owner);
    }
}

// Runs `action` on every change of a wired toggle, for as long as `owner` lives.
inline void OnValueChanged(const Engine::Ref<Engine::Toggle>& toggle, Engine::Component& owner,
                           std::function<void()> action) {
    if (auto* t = toggle.Get()) {
        t->OnValueChangedAsStream().Subscribe(std::move(action)).TieTo(owner);
    }
}

}  // namespace Tycoon
