#pragma once

#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/object.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/ui/toggle.hpp"

namespace Utilities {

// Shows the `active` objects while the toggle beside it is on and the `deactive` ones while
// it is off; with withToggleOn it also sets the toggles on those objects.
class UIToggleObject : public Engine::Component {
public:
    // Scene wiring
    std::vector<Engine::Ref<Engine::SceneObject>> active;
    std::vector<Engine::Ref<Engine::SceneObject>> deactive;
    bool withToggleOn = false;
    // While set, toggle changes are ignored.
    bool isStop = false;

    void DoToggle(bool state);
    // With the toggle's current state.
    void DoToggle();
    void Set(Engine::SceneObject* go, bool state) const;

protected:
    void OnFirstRun() override;

private:
    Engine::Ref<Engine::Toggle> toggle;
};

}  // namespace Utilities
