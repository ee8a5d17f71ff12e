#pragma once

#include "platform/core/component.hpp"
#include "platform/core/object.hpp"
#include "platform/core/scene_object.hpp"

namespace Utilities {

// The first time it is enabled, destroys Parent, or its own object when Parent is not set.
class DestroyAtEnable : public Engine::Component {
public:
    // Scene wiring
    Engine::Ref<Engine::SceneObject> Parent;
    bool IsDestroy = false;

protected:
    void OnEnable() override;
};

}  // namespace Utilities
