#pragma once

#include <vector>

#include "platform/core/component.hpp"
#include "platform/reactive/stream.hpp"
#include "platform/reactive/subject.hpp"
#include "platform/ui/selectable.hpp"

namespace Engine {

class Toggle;

// Makes its toggles exclusive.
class ToggleGroup : public Component {
public:
    // Scene wiring
    bool allowSwitchOff = false;

    // The active, enabled toggles of the group, in creation order.
    std::vector<Toggle*> Toggles() const;
    std::vector<Toggle*> ActiveToggles() const;
    bool AnyTogglesOn() const { return !ActiveToggles().empty(); }
    void SetAllTogglesOff();

    // Called by a toggle that turned on: turns the group's others off.
    void NotifyToggleOn(const Toggle& toggle);
};

// An on/off element. Each change of its value is published; a click flips it. In a
// group, turning one on turns the others off, and a click cannot turn off the one that
// is on unless the group allows it. `graphic` (the check mark) is shown while on.
class Toggle : public Selectable {
public:
    // Scene wiring
    Ref<ToggleGroup> group;
    Ref<Graphic> graphic;

    bool IsOn() const { return isOn_; }
    // Publishes the new value when it changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    Stream<bool> OnValueChangedAsStream() const { return changed_.AsStream(); }
    // How many handlers listen to the value's changes.
    std::size_t ValueSubscriberCount() const { return changed_.SubscriberCount(); }

    void OnPointerClick(const PointerEventData&) override;

protected:
    void OnEnable() override;

private:
    void Show();

    bool isOn_ = false;
    Subject<bool> changed_;
};

}  // namespace Engine
