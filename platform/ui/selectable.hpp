#pragma once

#include "platform/core/object.hpp"
#include "platform/render/color.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/graphic.hpp"

namespace Engine {

// Base of the pressable widgets: tints its target graphic by state and ignores the
// pointer while not interactable.
class Selectable : public Component, public PointerHandler {
public:
    // Scene wiring
    // The graphic tinted by state; the graphic on the same object when not set.
    Ref<Graphic> targetGraphic;
    Color normalColor = Color::White();
    Color pressedColor = Color(0.78f, 0.78f, 0.78f, 1.0f);
    Color disabledColor = Color(0.6f, 0.6f, 0.6f, 0.5f);

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    bool IsPressed() const { return pressed_; }

    void OnPointerDown(const PointerEventData&) override;
    void OnPointerUp(const PointerEventData&) override;

protected:
    Selectable() = default;
    Selectable(const Selectable& other);

    void OnCreate() override;
    void OnDisable() override;
    // True when a click should act: active, enabled and interactable.
    bool Accepts() const { return IsActiveAndEnabled() && interactable_; }

private:
    void Refresh();

    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace Engine
