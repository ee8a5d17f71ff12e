/*
 * Builds a delayed image fade and lets a coroutine wait for a tween by testing whether it is still
 * active.
 */
#include "util/tween_helpers.hpp"

#include "platform/tween/shortcuts.hpp"
#include "platform/ui/image.hpp"

namespace Utilities {

// The lambda copies tween_ because the parameter is already moved from; tween_ must therefore stay
// declared before wait_.
TweenCompletion::TweenCompletion(Engine::TweenPtr tween)
    : tween_(std::move(tween)), wait_{[t = tween_] { return !t->IsActive(); }} {}

Engine::TweenPtr TweenCompletion::await_resume() const {
    if (!tween_->IsComplete()) {
        throw TweenKilledError();
    }
    return tween_;
}

Engine::TweenPtr TweenHelpers::DOFade(Engine::Image& target, float endValue, float duration,
                                      float delay) {
    Engine::TweenPtr tween = Engine::DOFade(target, endValue, duration);
    tween->SetDelay(delay);
    return tween;
}

TweenCompletion TweenHelpers::TaskComplete(Engine::TweenPtr t) {
    return TweenCompletion(std::move(t));
}

}  // namespace Utilities
