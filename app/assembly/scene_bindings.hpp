#pragma once

#include <functional>
#include <memory>

#include "platform/core/component.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/toggle.hpp"

namespace Tycoon::Scene {

// Runs an action on every click of a button, from its first run for its lifetime; it
// sits on an object that stays shown, so the binding holds while the button is hidden.
class ClickBinding : public Engine::Component {
public:
    // Scene wiring
    Engine::Ref<Engine::Button> button;
    std::function<void()> action;

protected:
    void OnFirstRun() override;
};

// Runs an action each time a toggle turns on.
class ToggleOnBinding : public Engine::Component {
public:
    // Scene wiring
    Engine::Ref<Engine::Toggle> toggle;
    std::function<void()> action;

protected:
    void OnFirstRun() override;
};

}  // namespace Tycoon::Scene
