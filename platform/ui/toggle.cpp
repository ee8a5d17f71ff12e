/*
 * Changes a toggle's value and keeps the check mark, the group and the subscribers in step with
 * it. A click passes the group's rule and then SetIsOn, which through the group calls SetIsOn on
 * the other toggles.
 */
#include "platform/ui/toggle.hpp"

#include "platform/core/scene.hpp"

namespace Engine {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) {
        return;
    }
    isOn_ = on;
    Show();
    // The group is told before the subscribers, so the others have been turned off, and have
    // published false, before this toggle publishes true.
    if (on && group) {
        group->NotifyToggleOn(*this);
    }
    changed_.OnNext(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    Show();
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (!Accepts()) {
        return;
    }
    if (isOn_ && group && !group->allowSwitchOff) {
        return;
    }
    SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    Show();
}

void Toggle::Show() {
    if (Graphic* g = graphic.Get()) {
        g->SetEnabled(isOn_);
    }
}

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> toggles;
    for (Toggle* t : GetScene().FindComponents<Toggle>()) {
        // A toggle that is inactive or disabled is passed over and keeps its value.
        if (t->group.Get() == this && t->IsActiveAndEnabled()) {
            toggles.push_back(t);
        }
    }
    return toggles;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* t : Toggles()) {
        if (t->IsOn()) {
            on.push_back(t);
        }
    }
    return on;
}

void ToggleGroup::SetAllTogglesOff() {
    for (Toggle* t : ActiveToggles()) {
        t->SetIsOn(false);
    }
}

void ToggleGroup::NotifyToggleOn(const Toggle& toggle) {
    for (Toggle* t : ActiveToggles()) {
        if (t != &toggle) {
            t->SetIsOn(false);
        }
    }
}

}  // namespace Engine
