#pragma once

#include <string>

#include "platform/core/component.hpp"
#include "platform/core/object.hpp"
#include "platform/core/scene_object.hpp"

namespace Utilities {

// Destroys DestroyTarget (or its own object) DestroyTime seconds after it first runs or is
// enabled, first sending DestroyCallbackMethod to DestroyCallbackTarget when one is set.
class DelayDestroy : public Engine::Component {
public:
    // Scene wiring
    float DestroyTime = 0.0f;
    Engine::Ref<Engine::SceneObject> DestroyTarget;
    Engine::Ref<Engine::SceneObject> DestroyCallbackTarget;
    std::string DestroyCallbackMethod;

protected:
    void OnFirstRun() override { Restart(); }
    void OnEnable() override { Restart(); }
    void OnFrame() override;

private:
    void Restart();

    double _startTime = 0.0;
    bool _isDestroyed = false;
};

}  // namespace Utilities
