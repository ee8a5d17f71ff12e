/*
 * Reads the sibling toggle on first run, then passes its starting state and later changes through
 * DoToggle, which hands each listed object to Set.
 */
#include "util/ui_toggle_object.hpp"

#include "platform/core/scene_object.hpp"
#include "platform/ui/toggle.hpp"

namespace Utilities {

void UIToggleObject::OnFirstRun() {
    toggle = GetComponent<Engine::Toggle>();
    if (Engine::Toggle* own = toggle.Get()) {
        Own(own->OnValueChangedAsStream().Subscribe([this](bool state) { DoToggle(state); }));
        DoToggle(own->IsOn());
    }
}

void UIToggleObject::DoToggle(bool state) {
    if (isStop) {
        return;
    }
    for (const auto& object : active) {
        Set(object.Get(), state);
    }
    // Runs second, so an object in both lists ends up with !state: inactive when the toggle is on.
    for (const auto& object : deactive) {
        Set(object.Get(), !state);
    }
}

void UIToggleObject::DoToggle() {
    if (Engine::Toggle* own = toggle.Get()) {
        DoToggle(own->IsOn());
    }
}

void UIToggleObject::Set(Engine::SceneObject* go, bool state) const {
    // An unassigned list slot is skipped without stopping the rest.
    if (go == nullptr) {
        return;
    }
    go->SetActive(state);
    if (withToggleOn) {
        // When state is false, the object has already been deactivated by this point.
        if (auto* other = go->GetComponent<Engine::Toggle>()) {
            other->SetIsOn(state);
        }
    }
}

}  // namespace Utilities
