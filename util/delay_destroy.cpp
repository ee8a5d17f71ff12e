/*
 * Counts from the last Restart and, once DestroyTime has passed, sends the callback message and
 * destroys the target, one time per restart.
 */
#include "util/delay_destroy.hpp"

#include "platform/core/clock.hpp"

namespace Utilities {

void DelayDestroy::Restart() {
    _startTime = Time().TimeSinceStart();
    _isDestroyed = false;
}

void DelayDestroy::OnFrame() {
    if (_isDestroyed || Time().TimeSinceStart() - _startTime < DestroyTime) {
        return;
    }
    if (Engine::SceneObject* callbackTarget = DestroyCallbackTarget.Get()) {
        callbackTarget->SendMessage(DestroyCallbackMethod);
    }
    Engine::SceneObject* target = DestroyTarget.Get();
    (target != nullptr ? *target : GetSceneObject()).Destroy();
    // With the callback target cleared, a later enable can destroy again but sends no message.
    DestroyCallbackTarget.Reset();
    _isDestroyed = true;
}

}  // namespace Utilities
