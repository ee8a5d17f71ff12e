/*
 * Destroys the wired parent or its own object on enable, unless IsDestroy is already set.
 */
#include "util/destroy_at_enable.hpp"

namespace Utilities {

void DestroyAtEnable::OnEnable() {
    if (IsDestroy) {
        return;
    }
    Engine::SceneObject* parent = Parent.Get();
    (parent != nullptr ? *parent : GetSceneObject()).Destroy();
    IsDestroy = true;
}

}  // namespace Utilities
