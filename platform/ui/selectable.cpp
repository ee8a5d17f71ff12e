/*
 * Keeps a widget's tint in step with its state: each event that changes the pressed or
 * interactable flag ends in Refresh, which derives the colour from both.
 */
#include "platform/ui/selectable.hpp"

namespace Engine {

// The pressed flag is left out, so a copy made during a press starts released.
Selectable::Selectable(const Selectable& other)
    : Component(other),
      PointerHandler(other),
      targetGraphic(other.targetGraphic),
      normalColor(other.normalColor),
      pressedColor(other.pressedColor),
      disabledColor(other.disabledColor),
      interactable_(other.interactable_) {}

void Selectable::OnCreate() {
    EventSystem::Of(GetScene());
    if (!targetGraphic) {
        targetGraphic = GetComponent<Graphic>();
    }
    Refresh();
}

void Selectable::SetInteractable(bool interactable) {
    interactable_ = interactable;
    if (!interactable) {
        // Without this, enabling the widget again would show the old press.
        pressed_ = false;
    }
    Refresh();
}

void Selectable::OnPointerDown(const PointerEventData&) {
    pressed_ = Accepts();
    Refresh();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    pressed_ = false;
    Refresh();
}

void Selectable::OnDisable() {
    pressed_ = false;
    Refresh();
}

void Selectable::Refresh() {
    if (Graphic* g = targetGraphic.Get()) {
        // Disabled wins over pressed.
        g->SetTint(!interactable_ ? disabledColor : pressed_ ? pressedColor : normalColor);
    }
}

}  // namespace Engine
